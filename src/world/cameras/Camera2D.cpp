/*
 * Drives an orthographic camera over a flat map: presses, drags, pinches and scripted tweens
 * arrive here, and the camera's position or `orthographicSize` changes in answer. `Move` applies
 * the map limits, and zooming, `SpringBack`, `MoveTo` and the in-bound tween go through it,
 * whereas `TweenPos` and `setPosition` place the camera directly. The limits depend on the size,
 * so zooming changes the size first and clamps the position after it. `RefreshSubCamera` must
 * follow a change of size to keep the second camera in step.
 */
#include "world/cameras/Camera2D.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "world/effects/Shake.h"

namespace game {

using engine::NextFrame;
using engine::Physics;
using engine::Screen;

namespace {

constexpr int kTouchEffect = 200;
constexpr float kSpringStep = 0.05F;
constexpr float kPanPerPinchPixel = 0.0065F;
/// The field of view of a perspective sub-camera follows the size along this line.
constexpr float kSubViewPerSize = 4.9F;

/// Keeps `value` between the bounds, or midway where they cross: a map smaller than the view is centred.
constexpr float ClampOrCentre(float value, float low, float high) {
  if (low > high) return (low + high) / 2;
  if (value < low) return low;
  return value > high ? high : value;
}
// A size of 5 gives the perspective sub-camera a field of view of 5 * 4.9 + 10 = 34.5.
constexpr float kSubViewBase = 10;

}  // namespace

Camera2D::Camera2D()
    : TouchCamera({.pressesThroughUi = false, .pansWhileDragging = false, .reportsMouseRelease = true}, kTouchEffect) {
  // `ZoomMove` passes this on as the overshoot, while `Zoom` passes 0.
  zoomRestrict = 0.6F;
}

void Camera2D::Start() {
  if (!_Camera) return;
  // Taken before `defaultSize` is applied, so a `TweenSizeBack` with no `TweenSizeTo` before it
  // goes to the size the camera came with.
  _TweenSize = _Camera->orthographicSize;
  if (defaultSize == 0) {
    defaultSize = _Camera->orthographicSize;
  } else {
    _Camera->orthographicSize = defaultSize;
    RefreshSubCamera();
  }
  // Comes after the size, because `MoveTo` clamps by the extent of the view.
  if (defaultPos != Vector2()) MoveTo(Vector3(defaultPos));
}

void Camera2D::OnDisable() {
  gestures_.Unlock();
  _Momentum = {};
}

bool Camera2D::Press(Vector2 screenPos) {
  const engine::Collider2D* collider = Physics::OverlapPoint(Vector2(WorldPoint(screenPos)));
  if (collider == nullptr) return false;
  // Set before `OnPress`, so a handler can already read it. A press that hits no collider returns
  // earlier and leaves the previous value.
  _DragObj = collider->GetComponent<Camera2dDragable>();
  OnPress(collider->transform());
  return static_cast<bool>(_DragObj);
}

void Camera2D::Tap(Vector2 screenPos) {
  if (const auto* collider = Physics::OverlapPoint(Vector2(WorldPoint(screenPos)))) OnClick(collider->transform());
}

void Camera2D::Drag(DragPhase phase, Vector3 worldPos) {
  switch (phase) {
    case DragPhase::Start: return OnDragStart(Vector2(worldPos));
    case DragPhase::Move: return OnDrag(Vector2(worldPos));
    case DragPhase::End: return OnDragEnd();
  }
}

void Camera2D::Zoom(float length, Vector3 focus) { ZoomAndPan(length, focus, 0, {}); }

void Camera2D::ZoomMove(float length, Vector3 focus, Vector3 direction) {
  ZoomAndPan(length, focus, zoomRestrict, Vector2(direction) * kPanPerPinchPixel);
}

void Camera2D::ZoomAndPan(float length, Vector3 focus, float overshoot, Vector2 pan) {
  if (length == 0 || zoomLock || !_Camera) return;
  pan += ZoomAbout(&Camera::orthographicSize, length, focus, overshoot);
  Move(pan.x, pan.y);
  RefreshSubCamera();
}

void Camera2D::SpringBack() {
  float& size = _Camera->orthographicSize;
  if (zoomLock || !(size < zoomInLimit || size > zoomOutLimit)) return;
  // Stops at the limit: with a `zoomInLimit` of 3, a size of 2.9 becomes 2.95 and then 3.
  size = engine::MoveTowards(size, size < zoomInLimit ? zoomInLimit : zoomOutLimit, kSpringStep);
  // There is no offset, but a larger view leaves less room, so the position is clamped anew.
  Move(0, 0);
  RefreshSubCamera();
}

void Camera2D::Move(float offsetX, float offsetY) {
  if (!_Camera) return;
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // Half the map less half the view, in world units. A map of 2000 by 1000 at 100 pixels per unit,
  // on a 2:1 screen with size 3, gives (10, 5) - (6, 3) = (4, 2), so without `mapExpand` x runs
  // from -4 to 4. At size 6 the room is (-2, -1), the bounds cross and the camera is put at 0.
  const Vector2 room = mapSize / 2 / pixelsPerUnit - Vector2(aspect, 1) * _Camera->orthographicSize;
  Vector3 to = position();
  if (!horizontalLock) to.x = ClampOrCentre(to.x - offsetX * moveSpeed, -room.x - mapExpand.w, room.x + mapExpand.y);
  if (!verticalLock) to.y = ClampOrCentre(to.y - offsetY * moveSpeed, -room.y - mapExpand.z, room.y + mapExpand.x);
  PlaceAt(to);
}

void Camera2D::MoveTo(Vector3 position) {
  const Vector3 way = position - transform().position();
  // `Move` subtracts its offsets, as for a map pulled along by a finger, hence the signs.
  Move(-way.x, -way.y);
}

void Camera2D::RefreshSubCamera() const {
  if (!subCamera || !_Camera) return;
  if (subCamera->orthographic) {
    subCamera->orthographicSize = _Camera->orthographicSize;
  } else {
    subCamera->fieldOfView = _Camera->orthographicSize * kSubViewPerSize + kSubViewBase;
  }
}

void Camera2D::RecoverDefalutSize() {
  if (!_Camera) return;
  _Camera->orthographicSize = defaultSize;
  AfterTweenStep();
}

void Camera2D::Shake(float strength, float rate, float time) {
  gameObject().GetOrAddComponent<game::Shake>().Play(strength, rate, time);
}

bool Camera2D::RefusesTweenTo(Vector3 pos) const {
  RequireFinite(pos);
  // Only a handle kept in `_TweenPosCoroutine` counts as running, and the return tweens do not
  // store theirs. The comparison includes z.
  return _TweenPosCoroutine || pos == position();
}

engine::RoutineHandle Camera2D::StartTween(Routine tween) {
  _Momentum = {};
  return _Camera ? StartRoutine(std::move(tween)) : nullptr;
}

void Camera2D::TweenPosTo(Vector3 pos, float duration) {
  // Remembered before the check for refusal, so a refused call updates it too.
  _TweenPosition = position();
  if (!RefusesTweenTo(pos)) _TweenPosCoroutine = StartTween(TweenPos(pos, duration));
}

void Camera2D::TweenPosToInBound(Vector3 pos, float duration) {
  if (!RefusesTweenTo(pos)) _TweenPosCoroutine = StartTween(TweenPosInBound(pos, duration));
}

float Camera2D::TweenPosToInBoundAtSpeed(Vector3 pos, float speed) {
  if (RefusesTweenTo(pos)) return 0;
  // The distance leaves out z: 10 units at a speed of 4 take 2.5 seconds. A speed of 0 or less
  // gives 0, which makes `TweenPosInBound` move in one go.
  const float seconds = speed > 0 ? Vector2::Distance(Vector2(pos), Vector2(position())) / speed : 0;
  _TweenPosCoroutine = StartTween(TweenPosInBound(pos, seconds));
  return seconds;
}

void Camera2D::TweenSizeTo(float size, float duration) {
  RequireFinite({size, 0, 0});
  if (!_Camera) return;
  _TweenSize = _Camera->orthographicSize;
  if (_TweenSizeCoroutine || size == _TweenSize) return;
  _TweenDuration = duration;
  _TweenSizeCoroutine = StartTween(TweenSize(size, duration));
}

void Camera2D::TweenSizeBack() { StartTween(TweenSize(_TweenSize, _TweenDuration)); }

void Camera2D::TweenAllBack() {
  TweenSizeBack();
  // The position has no duration of its own and reuses that of the last accepted `TweenSizeTo`, or
  // 1 before there was one.
  StartTween(TweenPos(_TweenPosition, _TweenDuration));
}

void Camera2D::AfterTweenStep() {
  RefreshSubCamera();
  OnTween();
}

Routine Camera2D::TweenPos(Vector3 pos, float duration) {
  const Vector3 origin = position();
  // The camera keeps its depth, so the z that was asked for is ignored.
  pos.z = origin.z;
  for (float timer = 0; timer < duration;) {
    timer += Time::deltaTime();
    PlaceAt(Vector3::Lerp(origin, pos, timer / duration));
    AfterTweenStep();
    co_await NextFrame{};
  }
  PlaceAt(pos);
  // Cleared before `OnTween` runs, so code called from there can start the next position tween.
  _TweenPosCoroutine = nullptr;
  AfterTweenStep();
}

Routine Camera2D::TweenPosInBound(Vector3 pos, float duration) {
  if (!(duration > 0)) co_return MoveTo(pos);
  const Vector3 way = pos - position();
  for (float timer = 0; timer < duration;) {
    // The last step is cut to the time left: with frames of 0.4 s, a tween of 1 s asks for 0.4,
    // 0.4 and 0.2 of the way.
    const Vector3 step = way * (std::min(Time::deltaTime(), duration - timer) / duration);
    timer += Time::deltaTime();
    Move(-step.x, -step.y);
    co_await NextFrame{};
  }
}

Routine Camera2D::TweenSize(float size, float duration) {
  const float origin = _Camera->orthographicSize;
  for (float timer = 0; timer < duration;) {
    _Camera->orthographicSize = engine::Lerp(origin, size, timer / duration);
    timer += Time::deltaTime();
    AfterTweenStep();
    co_await NextFrame{};
  }
  _Camera->orthographicSize = size;
  _TweenSizeCoroutine = nullptr;
  AfterTweenStep();
}

void Camera2dDragable::Describe(meta::Class<Camera2dDragable, Component>& c) { c.Publish("Game.TzCamera"); }

void Camera2D::Describe(meta::Class<Camera2D, TouchCamera>& c) {
  c.Publish("Game.TzCamera");
  c.Field<&Camera2D::subCamera>("subCamera", Saved | Script);
  c.Field<&Camera2D::pixelsPerUnit>("pixelsPerUnit", Saved | Script);
  c.Field<&Camera2D::mapSize>("mapSize", Saved | Script);
  c.Field<&Camera2D::mapExpand>("mapExpand", Saved | Script);
  c.Field<&Camera2D::defaultSize>("defaultSize", Saved | Script);
  c.Field<&Camera2D::defaultPos>("defaultPos", Saved | Script);
  // An assignment from a script bypasses the map limits, while `MoveTo` keeps to them.
  c.Property<&Camera2D::position, &Camera2D::setPosition>("position", Script);
  c.Method<&Camera2D::MoveTo>("MoveTo");
  c.Method<&Camera2D::TweenPosTo>("TweenPosTo");
  c.Method<&Camera2D::TweenPosBy>("TweenPosBy");
  c.Method<&Camera2D::TweenPosToInBound>("TweenPosToInBound");
  c.Method<&Camera2D::TweenPosToInBoundAtSpeed>("TweenPosToInBoundAtSpeed");
  c.Method<&Camera2D::TweenSizeTo>("TweenSizeTo");
  c.Method<&Camera2D::TweenSizeBack>("TweenSizeBack");
  c.Method<&Camera2D::TweenAllBack>("TweenAllBack");
  c.Method<&Camera2D::TweenStop>("TweenStop");
  c.Method<&Camera2D::Shake>("Shake");
  c.Method<&Camera2D::RecoverDefalutSize>("RecoverDefalutSize");
}

}  // namespace game
