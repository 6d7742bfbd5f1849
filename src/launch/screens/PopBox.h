#pragma once

#include <string_view>

#include "core/EngineNames.h"

namespace engine {
class Tween;
}

namespace game {

/// A box that pops in over an update screen. Its child "Text" holds the words, and the image on its child "Back" fades
/// with it. Without an object it does nothing.
class PopBox {
 public:
  static constexpr float EffectScaleTime = 0.15F;

  /// Takes the object and hides it.
  void Attach(SceneObject* box);
  /// Also while it pops out.
  bool shown() const;

  void SetText(std::string_view text) const;
  /// Tells whether it was hidden; otherwise nothing happens.
  bool Show();
  void ShowAtOnce();
  void Hide();
  void ReallyHide();

 private:
  engine::Tween& AnimateTo(float scale, float backAlpha);
  void StopAnimation(bool complete = false);

  Ref<SceneObject> box_;
  Ref<engine::Tween> scaling_;
  Ref<engine::Tween> fading_;
};

}  // namespace game
