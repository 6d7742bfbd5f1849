#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/EngineNames.h"
#include "engine/platform/Input.h"
#include "engine/ui/HitTest.h"

namespace game {

/// Turns the touches, or on the editor platforms the mouse, into presses, taps, pans, drags and pinches.
class GestureReader {
 public:
  /// Where the two kinds of camera read the same input differently.
  struct Rules {
    /// A finger that lands on the UI still presses what lies below, in that one frame.
    bool pressesThroughUi;
    /// The view pans under a dragged object too.
    bool pansWhileDragging;
    /// The mouse button raises `OnTouchRelease`, as a finger does.
    bool reportsMouseRelease;
  };

  enum class DragPhase { Start, Move, End };

  /// What the gestures are read for. Every call may destroy it; the reader then calls no more.
  class Listener {
   public:
    virtual ~Listener() = default;

    virtual bool IsListening() const = 0;
    /// The point whose movement counts as the finger's.
    virtual Vector3 WorldPoint(Vector2 screenPos) const = 0;

    virtual void OnTouch(Vector2 screenPos) = 0;
    /// The finger lifts without having moved.
    virtual void OnTouchRelease(Vector2 /*screenPos*/) {}
    /// Tells whether something draggable was pressed.
    virtual bool Press(Vector2 screenPos) = 0;
    virtual void Tap(Vector2 screenPos) = 0;
    /// The finger's last movement, in world units; zero when it stopped.
    virtual void Pan(Vector2 step) = 0;
    virtual void Drag(DragPhase phase, Vector3 worldPos) = 0;
    /// A positive length, in pixels, zooms in about the screen point `focus`.
    virtual void Zoom(float length, Vector3 focus) = 0;
    /// `direction` is the sum of both fingers' movements.
    virtual void ZoomMove(float length, Vector3 focus, Vector3 direction) = 0;
    /// In every frame without a finger; never with the mouse.
    virtual void SpringBack() = 0;
    /// In every frame without a finger or a held button, once the last gesture has been closed.
    virtual void LetGo() {}
  };

  GestureReader(Listener& listener, Rules rules) : listener_(listener), rules_(rules) {}

  /// Reads this frame's input; with `uiBlocks` the UI keeps what lands on it. False when it kept the whole frame.
  bool Read(bool uiBlocks);
  /// Takes up the current gesture although it began on the UI.
  void Unlock() { _Lock = false; }

  /// Finger 0, or without one the mouse.
  static Vector2 PointerPosition();

 private:
  enum class DragState { Idle, Pressed, Dragging };

  bool ReadTouches();
  void ReadFinger(const engine::Touch& finger);
  void ReadPinch(const engine::Touch& first, const engine::Touch& second);
  void ReadMouse();

  void Press(Vector2 position);
  void Move(Vector2 position);
  void Lift(Vector2 position);
  void Drag(DragPhase phase, Vector2 position);
  /// Closes a gesture whose end was not seen: it was cancelled, or both fingers lifted at once.
  void Settle();
  void Forget();
  bool IsBlocked(Vector2 position, int layerMask);

  Listener& listener_;
  Rules rules_;
  bool uiBlocks_ = true;
  std::vector<engine::UiHit> hits_;

  /// Where fingers 0 and 1 were last seen.
  std::optional<Vector2> _OldPosition1;
  std::optional<Vector2> _OldPosition2;
  /// The screen point that the pinch zooms about.
  std::optional<Vector2> _TargetPos;
  DragState _DragState = DragState::Idle;
  /// The gesture is no tap any more.
  bool _Moved = false;
  /// The gesture began on the UI.
  bool _Lock = false;
};

}  // namespace game
