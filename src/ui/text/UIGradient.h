#pragma once

#include "engine/ui/MeshModifier.h"

namespace game {

/// Shades every quad, and so every glyph, from one colour at its top to another at its bottom.
class UIGradient : public engine::MeshModifier {
 public:
  engine::Color32 topColor() const { return topColor_; }
  void setTopColor(engine::Color32 color);
  engine::Color32 bottomColor() const { return bottomColor_; }
  void setBottomColor(engine::Color32 color);

  void ModifyMesh(engine::VertexBuffer& mesh) override;

  static void Describe(meta::Class<UIGradient, engine::MeshModifier>& c);

 private:
  engine::Color32 topColor_{255, 255, 255};
  engine::Color32 bottomColor_{0, 0, 0};
};

}  // namespace game
