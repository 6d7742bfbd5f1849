#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/meta/Event.h"
#include "engine/ui/MeshModifier.h"

namespace game {

/// Reveals the text on its object glyph by glyph, by hiding the rest in the mesh. Until it is played all are hidden.
class TypeWriter : public engine::MeshModifier {
 public:
  using LuaExecute = std::function<void()>;

  bool playOnStart = false;
  int charsPerSecond = 0;
  /// Seconds before the first glyph: none below 0, and NaN is an error, as for every delay.
  float delay = 0;
  /// Scales the time of the reveal: from 0 to 100, as every time scale.
  float speedRatio = 1;
  engine::Event<> myEvent;  ///< Runs at the end, after `onFinish`.
  LuaExecute onFinish;

  /// From the first revealed glyph to the end.
  bool IsPlaying() const { return _Playing; }
  void Play();
  /// Ends a reveal and shows every glyph.
  void OnFinish();
  void ModifyMesh(engine::VertexBuffer& mesh) override;

  static void Describe(meta::Class<TypeWriter, engine::MeshModifier>& c);

 protected:
  void Start() override;
  void Update() override;

 private:
  int64_t WordCount() const;

  float _Timer = 0;
  bool _Active = false;
  bool _Playing = false;
  bool _Rebuild = false;  ///< `_Vtx` is that of the text before the last `Play`.
  bool finished_ = false;
  int64_t _LastWordCount = 0;
  /// The vertices of the glyphs with ink; none until a mesh was seen.
  std::optional<std::vector<int>> _Vtx;
};

}  // namespace game
