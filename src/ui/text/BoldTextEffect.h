#pragma once

#include <string>
#include <vector>

#include "engine/ui/MeshModifier.h"
#include "engine/ui/Text.h"

namespace game {

/// Thickens a text by drawing it over itself: the parts that `SetText` found between bold tags, or else all of it.
class BoldTextEffect : public engine::MeshModifier {
 public:
  float Alpha = 0;   ///< Scales the opacity of the copies underneath.
  int Strength = 0;  ///< The number of passes.

  /// Gives the text control `text` without its "<b>" and "</b>".
  void SetText(std::string_view text);
  engine::Text* TextComp();
  /// The text control's colour; transparent black without one.
  engine::Color effectColor();
  void ModifyMesh(engine::VertexBuffer& mesh) override;

  static void Describe(meta::Class<BoldTextEffect, engine::MeshModifier>& c);

 private:
  void Overdraw(std::vector<engine::Vertex>& stream, int64_t from, int64_t to);

  std::string RichText;
  engine::Ref<engine::Text> m_Text;
  /// Where the tags stand in `RichText`, in UTF-16 units.
  std::vector<int64_t> begin;
  std::vector<int64_t> end;
};

}  // namespace game
