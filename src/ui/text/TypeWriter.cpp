/*
 * Reveals glyphs through the alpha of their vertices and leaves the text itself alone. `Play`
 * resets the clock, `Update` advances it and marks the vertices dirty when another glyph is due,
 * and `ModifyMesh` derives each alpha from the same clock. `ModifyMesh` also fills `_Vtx`, from
 * which `Update` learns how many glyphs there are, so the clock stands still until a mesh was
 * seen. `OnFinish` makes all glyphs opaque and runs the callbacks.
 */
#include "ui/text/TypeWriter.h"

#include "core/log/DebugLog.h"
#include "core/tables/Localization.h"
#include "engine/platform/Time.h"
#include "framework/lua/CallbackType.h"

namespace game {
namespace {

constexpr int kVerticesPerGlyph = 4;

/// Spaces and markup leave quads whose corners lie on one another. Each corner of a glyph's quad may still meet a
/// neighbour's, so a quad is judged whole, and a glyph shows or hides with all its corners.
bool HasInk(std::span<const engine::Vertex> quad) {
  // Compared with squared lengths, so it stands for a diagonal of 1e-5 units.
  static constexpr float kSamePlace = 1e-10f;
  return (quad[0].position - quad[2].position).sqrMagnitude() >= kSamePlace ||
         (quad[1].position - quad[3].position).sqrMagnitude() >= kSamePlace;
}

}  // namespace

void TypeWriter::Play() {
  _Rebuild = _Active = true;
  finished_ = false;
  _Timer = 0;
  _LastWordCount = 0;
  SetVerticesDirty();
  // These scripts join their letters and run from the right.
  if (Localization::currentLanguage() == "ar" || Localization::currentLanguage() == "fa") {
    // `OnFinish` skips its callbacks while there is no list, so an empty one is supplied. The
    // whole text then shows at once, and the callbacks run inside `Play`.
    _Vtx.emplace();
    OnFinish();
  }
}

void TypeWriter::OnFinish() {
  // Clearing the flag first lets each `Play` finish at most once, and lets a callback start a new
  // one.
  if (!std::exchange(_Active, false)) return;
  _Playing = false;
  finished_ = true;
  SetVerticesDirty();
  if (!_Vtx) return;
  // The copy keeps the function alive if it replaces `onFinish` while it runs.
  if (const LuaExecute callback = onFinish) engine::Guarded(callback);
  if (!myEvent.Raise()) DebugLog::Error("Error!");
}

void TypeWriter::ModifyMesh(engine::VertexBuffer& mesh) {
  if (!isActiveAndEnabled()) return;
  _Rebuild = false;
  if (!_Vtx) _Vtx.emplace();
  _Vtx->clear();
  const int64_t shown = kVerticesPerGlyph * WordCount();
  for (int first = 0; first + kVerticesPerGlyph <= mesh.vertexCount(); first += kVerticesPerGlyph) {
    const auto quad = mesh.vertices().subspan(static_cast<size_t>(first), kVerticesPerGlyph);
    // Quads without ink are not listed, so spaces and markup take no time in the reveal.
    if (!HasInk(quad)) continue;
    // With two words due `shown` is 8, so the quads met at list sizes 0 and 4 are opaque and the
    // one at 8 is hidden. The comparison must stay signed, as `shown` can be negative during the
    // delay.
    const uint8_t alpha = finished_ || std::ssize(*_Vtx) < shown ? 255 : 0;
    for (int corner = 0; corner < kVerticesPerGlyph; ++corner) {
      quad[corner].color.a = alpha;
      _Vtx->push_back(first + corner);
    }
  }
}

void TypeWriter::Start() {
  if (playOnStart) Play();
}

void TypeWriter::Update() {
  if (!_Vtx || !_Active) return;
  const float before = std::exchange(_Timer, _Timer + engine::Time::deltaTime() * speedRatio);
  const int64_t count = WordCount();
  // Tests the time before this frame, so the delay must have passed by the previous one.
  if (before < delay || _LastWordCount >= count) return;
  _Playing = true;
  _LastWordCount = count;
  SetVerticesDirty();
  // Until the mesh is rebuilt after `Play`, `_Vtx` may count the glyphs of an earlier, shorter
  // text and would end the reveal too soon.
  if (!_Rebuild && kVerticesPerGlyph * count >= std::ssize(*_Vtx)) OnFinish();
}

// At 10 characters a second and a delay of 1, a timer of 1.5 gives 5.
int64_t TypeWriter::WordCount() const { return engine::ToInt(static_cast<float>(charsPerSecond) * (_Timer - delay)); }

void TypeWriter::Describe(meta::Class<TypeWriter, engine::MeshModifier>& c) {
  c.Publish("Game.Effect");
  c.Field<&TypeWriter::playOnStart>("playOnStart", Saved | Script);
  c.Field<&TypeWriter::charsPerSecond>("charsPerSecond", Saved | Script);
  c.Field<&TypeWriter::delay, &engine::Time::CheckedDelay>("delay", Saved | Script);
  c.Field<&TypeWriter::speedRatio, &engine::Time::CheckedScale>("speedRatio", Saved | Script);
  c.Field<&TypeWriter::myEvent>("myEvent", Saved | Script);
  c.Field<&TypeWriter::onFinish>("onFinish", Script);
  c.Property<&TypeWriter::IsPlaying>("IsPlaying");
  c.Method<&TypeWriter::Play>("Play");
  c.Method<&TypeWriter::OnFinish>("OnFinish");
  PublishCallbackType("Game.Effect.TypeWriter", "LuaExecute");
}

}  // namespace game
