#pragma once

#include "engine/ui/MeshModifier.h"

namespace game {

/// Turns the lines of the text on its object into columns, which run downwards and follow from right to left.
class VirticalText : public engine::MeshModifier {
 public:
  /// From one character to the next, in font sizes.
  float spacing() const { return spacing_; }
  void setSpacing(float spacing);

  void ModifyMesh(engine::VertexBuffer& mesh) override;

  static void Describe(meta::Class<VirticalText, engine::MeshModifier>& c);

 private:
  float spacing_ = 1;
};

}  // namespace game
