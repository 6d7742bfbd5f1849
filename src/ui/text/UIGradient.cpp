/*
 * Recolours the vertices whenever the mesh is modified; the setters store a colour and mark the
 * vertices dirty to bring that about.
 */
#include "ui/text/UIGradient.h"

namespace game {

void UIGradient::setTopColor(engine::Color32 color) {
  topColor_ = color;
  SetVerticesDirty();
}

void UIGradient::setBottomColor(engine::Color32 color) {
  bottomColor_ = color;
  SetVerticesDirty();
}

void UIGradient::ModifyMesh(engine::VertexBuffer& mesh) {
  if (!isActiveAndEnabled()) return;
  // Relies on four vertices a quad, upper two first: 0 and 1 get the top colour, 2 and 3 the
  // bottom one.
  for (int i = 0; i < mesh.vertexCount(); ++i) mesh.vertices()[i].color = i % 4 < 2 ? topColor_ : bottomColor_;
}

void UIGradient::Describe(meta::Class<UIGradient, engine::MeshModifier>& c) {
  c.Publish("Game.Effect");
  c.Property<&UIGradient::topColor, &UIGradient::setTopColor>("topColor", Saved | Script);
  c.Property<&UIGradient::bottomColor, &UIGradient::setBottomColor>("bottomColor", Saved | Script);
}

}  // namespace game
