#pragma once

#include <vector>

#include "engine/ui/HitTest.h"
#include "engine/ui/events/EventData.h"

namespace engine {

/// Turns what one finger or mouse button does into events. In each frame `MoveTo` comes first.
class Pointer {
 public:
  Pointer(int id, PointerButton button);

  int id() const { return event_->pointerId; }
  bool held() const { return held_; }
  /// What it was over when it last moved, even if a handler has removed that since.
  bool overUi() const { return overUi_; }

  /// `hit` is the front of what lies at `position`, or null.
  void MoveTo(Vector2 position, const UiHit* hit);
  /// Sends the exits and entries that the last move caused.
  void Hover() { HoverOver(event_->hitObject); }
  void Leave() { HoverOver(nullptr); }
  void Press();
  void Drag();
  void Release();
  /// Ends a press with neither click nor drop.
  void Cancel();
  void Scroll(float notches);

 private:
  void HoverOver(SceneObject* object);
  void BeginDrag();
  void SendUp();

  AssetRef<PointerEventData> event_;
  Ref<Camera> hitCamera_;
  Ref<SceneObject> clickTarget_;
  std::vector<Ref<SceneObject>> hovered_;  ///< The object under the pointer and all above it, innermost first.
  bool held_ = false;
  bool overUi_ = false;
};

}  // namespace engine
