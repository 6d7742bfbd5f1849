/*
 * Looks for a tap in every frame, sends a ray from its own camera through that point and passes a
 * hit on to the script function. The layer mask limits what the ray can meet, and the tag is
 * checked on the hit itself.
 */
#include "ui/widgets/UIModelCamera.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace game {
namespace {

using engine::Input;

/// Where the mouse button or the last finger was lifted in this frame.
std::optional<engine::Vector2> Tap() {
  if (engine::Application::isEditor()) {
    // The editor is driven with the mouse, so the left button stands in for a finger.
    return Input::GetMouseButtonUp(0) ? std::optional(Input::mousePosition()) : std::nullopt;
  }
  // The finger being lifted still counts as a touch in its last frame, so lifting one of two
  // fingers is no tap.
  if (Input::touchCount() != 1) return std::nullopt;
  const engine::Touch touch = Input::GetTouch(0);
  return touch.phase == engine::TouchPhase::Ended ? std::optional(touch.position) : std::nullopt;
}

}  // namespace

void UIModelCamera::Start() {
  _Camera = GetComponent<engine::Camera>();
  // `Update` then finds no camera and ignores every tap.
  if (!_Camera) return engine::Log::Error("UIModelCamera is not binding to a Camera!");
  // An unknown name is -1, and so the last layer.
  _Mask = 1 << (engine::Layers::NameToLayer(MaskLayerName) & (engine::Layers::kCount - 1));
}

void UIModelCamera::Update() {
  const std::optional<engine::Vector2> tap = Tap();
  if (!tap || !_Camera) return;
  const auto hit = engine::Physics::Raycast(_Camera->ScreenPointToRay(engine::Vector3(*tap)), maxDistance, _Mask);
  if (hit) OnClick(hit->collider->transform());
}

void UIModelCamera::OnClick(engine::Transform& obj) const {
  // Looks at the collider's own object only: one without the tag is ignored, even if its parent
  // has it.
  if (obj.gameObject().tag == "UIModel") m_touchFun.Call(obj);
}

void UIModelCamera::Describe(meta::Class<UIModelCamera, Component>& c) {
  c.Publish("Game.UI");
  c.Field<&UIModelCamera::MaskLayerName>("MaskLayerName", Saved | Script);
  c.Property<&UIModelCamera::camera>("camera");
  c.Method<&UIModelCamera::AddLuaFunc>("AddLuaFunc");
  c.Method<&UIModelCamera::RemoveLuaFunc>("RemoveLuaFunc");
}

}  // namespace game
