/*
 * Both classes hand a material a world rectangle for its shader. UIEffectClip looks up its
 * material, mask and scroll view in OnCreate and again in Start, and Clip writes the rectangle
 * anew on each scroll event. UIEffectClipTrans works once, in Start: it measures m_rectTrans and
 * then feeds the renderers.
 */
#include "ui/adapt/UIEffectClip.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"

namespace game {

void UIEffectClip::OnCreate() {
  const auto renderer = GetComponent<engine::ParticleRenderer>();
  mt = renderer ? renderer->material() : nullptr;
  mask = GetComponentInParent<engine::RectMask2D>();
  const auto view = GetComponentInParent<engine::ScrollRect>();
  // The flag is set only when a view is found, so Start can still subscribe if OnCreate found
  // none, but never adds a second listener.
  if (view && !std::exchange(subscribed_, true)) view->onValueChanged.Add(*this, [this](engine::Vector2) { Clip(); });
  Clip();
}

void UIEffectClip::Start() {
  engine::Layout::Flush();
  OnCreate();
}

void UIEffectClip::Clip() {
  // Without a particle material or a mask the shader is left as it is.
  if (!mt || !mask) return;
  const auto corners = mask->rectTransform().GetWorldCorners();
  mt->SetVector("_ClipRect", {corners[0].x, corners[0].y, corners[2].x, corners[2].y});
  mt->SetFloat("_UseClipRect", 1);
}

engine::Vector4 UIEffectClipTrans::CalculateArea(engine::Vector3 position) const {
  return {position.x - m_halfWidth, position.y - m_halfHeight, position.x + m_halfWidth, position.y + m_halfHeight};
}

void UIEffectClipTrans::Start() {
  const auto canvas = engine::SceneObject::Find("Canvas");
  if (!canvas || !m_rectTrans) return;
  engine::Layout::Flush();  // First frames come before the frame's own layout.
  // A size of 400 by 200 at a canvas scale of 0.01 gives halves of 2 and 1; around (3, 0) the area
  // is (1, -1, 5, 1). CalculateArea reads these halves, so they are set before it is called.
  const engine::Vector2 half = m_rectTrans->sizeDelta() * canvas->transform().localScale().x * 0.5F;
  m_halfWidth = half.x;
  m_halfHeight = half.y;
  const auto feed = [area = CalculateArea(m_rectTrans->position())](engine::Renderer& renderer) {
    engine::Material* material = renderer.material();
    if (material == nullptr) return;
    // The shader of that name that is loaded now, in case the material's own came from a bundle that has closed.
    if (engine::Shader* found = material->shader() ? engine::Shader::Find(material->shader()->name) : nullptr)
      material->setShader(found);
    material->SetVector("_Area", area);
  };
  gameObject().ForEachComponentInChildren<engine::ParticleRenderer>(feed);
  gameObject().ForEachComponentInChildren<engine::MeshRenderer>(feed);
}

void UIEffectClip::Describe(meta::Class<UIEffectClip, Component>& c) { c.InNamespace("Game.UI"); }

void UIEffectClipTrans::Describe(meta::Class<UIEffectClipTrans, Component>& c) {
  c.InNamespace("Assets.Scripts.Game.UI");
  c.Field<&UIEffectClipTrans::m_rectTrans>("m_rectTrans", Saved);
}

}  // namespace game
