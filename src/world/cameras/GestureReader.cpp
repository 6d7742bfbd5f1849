/*
 * Reads each frame's fingers, or in the editor the mouse, and calls the listener with what they
 * amount to. Both sources end in the same Press, Move and Lift. A press on something draggable
 * takes _DragState from Idle to Pressed, the first movement to Dragging, and the lift back to
 * Idle. _Lock sets aside a gesture that began on the UI. IsListening is asked again between calls,
 * since a call can destroy the listener.
 */
#include "world/cameras/GestureReader.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/scene/Layers.h"
#include "engine/ui/events/EventSystem.h"

namespace game {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;

namespace {

constexpr int kLocksGesture = 1 << engine::Layers::kUi;
// A press on the kUiModel layer can still pan or drag, but lifting there makes no tap.
constexpr int kCancelsTap = kLocksGesture | 1 << engine::Layers::kUiModel;
constexpr float kPixelsPerWheelUnit = 200;

bool AnyIn(std::span<const Touch> touches, TouchPhase phase) {
  return std::any_of(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.phase == phase; });
}

}  // namespace

Vector2 GestureReader::PointerPosition() {
  const std::span<const Touch> touches = Input::touches();
  return touches.empty() || touches[0].fromWheel ? Input::mousePosition() : touches[0].position;
}

bool GestureReader::Read(bool uiBlocks) {
  uiBlocks_ = uiBlocks;
  if (!Application::isEditor()) return ReadTouches();
  ReadMouse();
  return true;
}

bool GestureReader::ReadTouches() {
  const std::span<const Touch> touches = Input::touches();
  if (touches.empty()) {
    listener_.SpringBack();
    Settle();
    return true;
  }
  // Comes before the lock, so that a finger that landed on the UI reports its release too, and
  // before Lift, which clears _Moved.
  if (touches.size() == 1 && touches[0].phase == TouchPhase::Ended && !_Moved) {
    listener_.OnTouchRelease(touches[0].position);
  }
  if (_Lock || !listener_.IsListening()) return true;

  // Tested only when a finger lands, and at finger 0 even if another one landed. With
  // pressesThroughUi this frame still goes on to the press; later ones stop at the check above.
  _Lock = AnyIn(touches, TouchPhase::Began) && IsBlocked(PointerPosition(), kLocksGesture);
  if (_Lock && !rules_.pressesThroughUi) return false;

  if (touches.size() == 1) {
    ReadFinger(touches[0]);
  } else if (touches.size() == 2) {
    ReadPinch(touches[0], touches[1]);
  } else if (AnyIn(touches, TouchPhase::Ended)) {
    // A lift can renumber the fingers that stay, so their next movement is measured afresh.
    _OldPosition1 = _OldPosition2 = std::nullopt;
  }
  return true;
}

void GestureReader::ReadFinger(const Touch& finger) {
  switch (finger.phase) {
    case TouchPhase::Began:
      Forget();
      listener_.OnTouch(finger.position);
      return Press(finger.position);
    case TouchPhase::Moved: return Move(finger.position);
    case TouchPhase::Ended: return Lift(finger.position);
    default: return;
  }
}

void GestureReader::ReadPinch(const Touch& first, const Touch& second) {
  const Vector2 old1 = _OldPosition1.value_or(first.position);
  const Vector2 old2 = _OldPosition2.value_or(second.position);
  _OldPosition1 = first.position;
  _OldPosition2 = second.position;
  // The finger that stays becomes finger 0, and must not be measured from where the other one was.
  if (first.phase == TouchPhase::Ended) _OldPosition1.reset();
  if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) _OldPosition2.reset();
  if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;

  _Moved = true;
  // Kept until Forget, so that the centre does not wander with the fingers. If they go from x 100
  // and 200 to 90 and 220, the centre is 155, the length 130 - 100 = 30 and the direction -10 + 20
  // = 10.
  if (!_TargetPos) _TargetPos = (first.position + second.position) / 2;
  listener_.ZoomMove(Vector2::Distance(first.position, second.position) - Vector2::Distance(old1, old2),
                     Vector3(*_TargetPos), Vector3(first.position - old1 + second.position - old2));
}

void GestureReader::ReadMouse() {
  const Vector2 position = Input::mousePosition();
  if (Input::GetMouseButtonUp(0)) {
    if (rules_.reportsMouseRelease && !_Moved) listener_.OnTouchRelease(position);
    // A gesture locked by the UI ends here without a tap or the end of a drag.
    return std::exchange(_Lock, false) ? Forget() : Lift(position);
  }
  if (!Input::GetMouseButton(0)) Settle();
  if (_Lock) return;

  if (Input::GetMouseButtonDown(0)) {
    listener_.OnTouch(position);
    _Lock = IsBlocked(position, kLocksGesture);
    if (!_Lock) Press(position);
  }
  // In the frame of the press no old position is known, so this records one and stops the momentum
  // with a zero pan.
  if (Input::GetMouseButton(0)) Move(position);
  if (!listener_.IsListening()) return;
  listener_.Zoom(Input::GetAxis("Mouse ScrollWheel") * kPixelsPerWheelUnit, Vector3(position));
}

void GestureReader::Press(Vector2 position) {
  if (listener_.IsListening() && listener_.Press(position)) _DragState = DragState::Pressed;
}

void GestureReader::Move(Vector2 position) {
  if (!listener_.IsListening()) return;
  // Both points are taken through the camera as it stands now, so its own movement since the last
  // frame does not count as the finger's.
  const Vector3 delta = listener_.WorldPoint(position) - listener_.WorldPoint(_OldPosition1.value_or(position));
  _OldPosition1 = position;
  if (delta == Vector3()) return listener_.Pan({});

  if (_DragState == DragState::Idle || rules_.pansWhileDragging) {
    _Moved = true;
    listener_.Pan(Vector2(delta));
  }
  if (_DragState == DragState::Idle) return;
  const bool begins = std::exchange(_DragState, DragState::Dragging) == DragState::Pressed;
  Drag(begins ? DragPhase::Start : DragPhase::Move, position);
}

void GestureReader::Lift(Vector2 position) {
  // The gesture is over before anybody hears of it, so that a failing script cannot leave it open.
  const DragState drag = std::exchange(_DragState, DragState::Idle);
  // _Moved stays false under a drag that does not pan, so the drag state is asked too.
  const bool tapped = drag != DragState::Dragging && !_Moved;
  Forget();

  const bool onUi = IsBlocked(position, kCancelsTap) || (uiBlocks_ && engine::EventSystem::IsPointerOverUi());
  if (tapped && !onUi && listener_.IsListening()) listener_.Tap(position);
  // A press that never moved gets its End without a Start.
  if (drag != DragState::Idle) Drag(DragPhase::End, position);
}

void GestureReader::Drag(DragPhase phase, Vector2 position) {
  if (listener_.IsListening()) listener_.Drag(phase, listener_.WorldPoint(position));
}

void GestureReader::Settle() {
  _Lock = false;
  // Dragging rules out a tap, so Lift reports only the end of the drag, at the last place seen.
  if (_DragState == DragState::Dragging) Lift(_OldPosition1.value_or(PointerPosition()));
  Forget();
  listener_.LetGo();
}

void GestureReader::Forget() {
  _Moved = false;
  _OldPosition1 = _OldPosition2 = _TargetPos = std::nullopt;
}

bool GestureReader::IsBlocked(Vector2 position, int layerMask) {
  if (!uiBlocks_) return false;
  hits_.clear();
  engine::HitTestUi(position, hits_, layerMask);
  return !hits_.empty();
}

}  // namespace game
