/*
 * Shifts the glyph quads of a finished layout into columns without turning or scaling them.
 * `ModifyMesh` takes the lines from the layout, gives each a column, and has `CentreQuad` move
 * each glyph to its place. It relies on character `i` owning the vertices from 4 * `i` to 4 * `i`
 * + 3.
 */
#include "ui/text/VirticalText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

void CentreQuad(std::span<engine::Vertex> quad, engine::Vector2 place) {
  // Corners 0 and 2 are opposite, so their mean is the quad's centre.
  const engine::Vector3 shift = engine::Vector3(place) - (quad[0].position + quad[2].position) / 2;
  for (engine::Vertex& vertex : quad) vertex.position += shift;
}

}  // namespace

void VirticalText::setSpacing(float spacing) {
  spacing_ = spacing;
  SetVerticesDirty();
}

void VirticalText::ModifyMesh(engine::VertexBuffer& mesh) {
  engine::Text* text = GetComponent<engine::Text>();
  if (!isActiveAndEnabled() || !text) return;

  const float lineSpacing = static_cast<float>(text->fontSize()) * text->lineSpacing();
  const float textSpacing = static_cast<float>(text->fontSize()) * spacing_;
  const int halfSize = text->fontSize() / 2;
  // The centre of the first glyph, half a font size in from the upper right: a size of 200 by 100
  // at font size 20 gives (90, 40).
  engine::Vector2 columnTop = rectTransform().sizeDelta() / 2 - engine::Vector2::one() * static_cast<float>(halfSize);
  const auto lines = text->layout().lines();
  for (const auto& line : lines) {
    // What ends a line before the last is its line break.
    const int end = std::min(&line == &lines.back() ? line.end : line.end - 1, mesh.vertexCount() / 4);
    for (int i = line.first; i < end; ++i) {
      const float down = static_cast<float>(i - line.first) * textSpacing;
      CentreQuad(mesh.vertices().subspan(size_t{4} * i, 4), {columnTop.x, columnTop.y - down});
    }
    // An empty line moves on too, and so leaves a blank column.
    columnTop.x -= lineSpacing;
  }
}

void VirticalText::Describe(meta::Class<VirticalText, engine::MeshModifier>& c) {
  c.Publish("Game.Effect");
  c.Property<&VirticalText::spacing, &VirticalText::setSpacing>("spacing", Saved | Script);
}

}  // namespace game
