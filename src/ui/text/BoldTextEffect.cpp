/*
 * Strips bold tags from a text before the control gets it and makes up for them in the mesh, where
 * the tagged quads are drawn several times. SetText records where the tags stood; the later mesh
 * pass turns those places into vertex ranges for Overdraw. The ranges rest on one quad for each
 * UTF-16 unit of the stripped text.
 */
#include "ui/text/BoldTextEffect.h"

#include "core/text/Text.h"
#include "engine/base/Utf8.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

constexpr std::string_view kOpen = "<b>";
constexpr std::string_view kClose = "</b>";
constexpr int64_t kPerQuad = engine::VertexBuffer::kStreamVerticesPerQuad;
/// A pass over the whole text doubles it. Long before these limits, further passes make no visible difference.
constexpr int kMostPasses = 10;
constexpr size_t kLargestStream = 1 << 18;

std::vector<int64_t> FindAll(std::string_view text, std::string_view tag) {
  std::vector<int64_t> places;
  size_t units = 0;
  for (size_t at; (at = text.find(tag)) != std::string_view::npos; text.remove_prefix(at + tag.size())) {
    units += engine::Utf16Length(text.substr(0, at));
    places.push_back(static_cast<int64_t>(units));
    units += tag.size();
  }
  return places;
}

}  // namespace

void BoldTextEffect::SetText(std::string_view text) {
  RichText = text;
  begin = FindAll(RichText, kOpen);
  end = FindAll(RichText, kClose);
  if (engine::Text* control = TextComp()) control->setText(ReplaceAll(ReplaceAll(RichText, kOpen, ""), kClose, ""));
  // Moving a tag can leave the stripped text the same, so the mesh is marked for rebuilding here
  // as well.
  SetVerticesDirty();
}

engine::Text* BoldTextEffect::TextComp() {
  if (!m_Text) m_Text = GetComponent<engine::Text>();
  return m_Text;
}

engine::Color BoldTextEffect::effectColor() { return TextComp() ? m_Text->color() : engine::Color::clear(); }

void BoldTextEffect::ModifyMesh(engine::VertexBuffer& mesh) {
  if (!isActiveAndEnabled()) return;
  std::vector<engine::Vertex> stream = mesh.TriangleStream();
  const int passes = std::min(Strength, kMostPasses);
  if (RichText.empty()) {
    for (int pass = 0; pass < passes; ++pass) Overdraw(stream, 0, std::ssize(stream));
  }
  const int64_t textEnd = std::ssize(stream);
  int64_t removed = 0;
  for (size_t pair = 0; pair < std::min(begin.size(), end.size()); ++pair) {
    // For "a", an opening tag, "bc" and a closing tag, the tags stand at 1 and 6. The range starts
    // at quad 1 and ends before quad 6 - 0 - 3 = 3. Both tags then count as 7 removed units for
    // the next pair.
    const int64_t from = (begin[pair] - removed) * kPerQuad;
    const int64_t to = (end[pair] - removed - std::ssize(kOpen)) * kPerQuad;
    for (int pass = 0; pass < passes; ++pass) Overdraw(stream, std::max<int64_t>(from, 0), std::min(to, textEnd));
    removed += std::ssize(kOpen) + std::ssize(kClose);
  }
  mesh.SetTriangleStream(stream);
}

void BoldTextEffect::Overdraw(std::vector<engine::Vertex>& stream, int64_t from, int64_t to) {
  if (stream.size() > kLargestStream) return;
  const engine::Color32 effect(effectColor());
  // `to` is fixed beforehand, so the appended vertices are not visited in the same pass. They keep
  // their colour and are drawn last, over the recoloured ones.
  for (int64_t i = from; i < to; ++i) {
    stream.push_back(stream[i]);
    // Vertex alpha 255, effect alpha 128 and Alpha 0.5 give an opacity of 128 and a stored alpha
    // of 64.
    const int opacity = stream[i].color.a * effect.a / 255;
    stream[i].color = {effect.r, effect.g, effect.b, engine::ToInt<uint8_t>(Alpha * static_cast<float>(opacity))};
  }
}

void BoldTextEffect::Describe(meta::Class<BoldTextEffect, engine::MeshModifier>& c) {
  c.InNamespace("Game.Effect");
  c.Field<&BoldTextEffect::Alpha>("Alpha", Saved);
  c.Field<&BoldTextEffect::Strength>("Strength", Saved);
  c.Method<&BoldTextEffect::SetText>("SetText", ByName);
}

}  // namespace game
