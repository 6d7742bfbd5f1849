/*
 * Drives a camera above a ground in the x-z plane, zoomed by its `fieldOfView`. `_CameraLimit`
 * bounds the camera itself, not the ground in sight, and is derived from where the corners of the
 * view meet the tagged ground, so a zoom recomputes it before moving. Zooming and the position
 * tween go through `Move`, which clamps to it and carries `uiCamera` along. `Start` has to find
 * the camera first, so the tweens wait for `IsListening`.
 */
#include "world/cameras/Camera3D.h"

#include "engine/base/Log.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Time.h"

namespace game {

using engine::Physics;
using engine::RaycastHit;

namespace {

constexpr int kTouchEffect = 201;
constexpr std::string_view kGroundTag = "MapDrager";
constexpr float kSpringLength = 0.1F;

}  // namespace

Camera3D::Camera3D()
    : TouchCamera({.pressesThroughUi = true, .pansWhileDragging = true, .reportsMouseRelease = false}, kTouchEffect) {
  // `Zoom`, and `SpringBack` with it, does nothing until the lock is cleared.
  zoomLock = true;
  zoomRestrict = 1;
}

void Camera3D::Start() {
  _Camera = GetComponent<Camera>();
  if (!_Camera) return engine::Log::Error("Camera3D is not binding to a Camera!");
  _MainCamera = Camera::main();
  ResetCameraLimit();
}

Vector3 Camera3D::WorldPoint(Vector2 screenPos) const {
  return (_MainCamera ? _MainCamera : _Camera)->ScreenToWorldPoint(Vector3(screenPos));
}

bool Camera3D::Press(Vector2 screenPos) {
  _DragObj = nullptr;
  // Stays true once a hit is draggable, while `_DragObj` follows the last hit. With draggable
  // ground behind a plain unit, the press returns true and holds nothing.
  bool draggable = false;
  const std::vector<RaycastHit> hits = Physics::RaycastAll(_Camera->ScreenPointToRay(Vector3(screenPos)));
  // The last one decides what is held, and that must be the unit in front, not the ground behind it.
  for (auto hit = hits.rbegin(); hit != hits.rend() && IsListening(); ++hit) {
    if (!hit->collider) continue;
    _DragObj = hit->collider->GetComponent<Camera3dDragable>();
    if (_DragObj) draggable = true;
    OnPress(hit->collider->transform());
  }
  return draggable;
}

void Camera3D::Tap(Vector2 screenPos) {
  if (const auto hit = Physics::Raycast(_Camera->ScreenPointToRay(Vector3(screenPos)))) {
    OnClick(hit->collider->transform());
  }
}

void Camera3D::CheckOnClick() {
  if (_Camera) Tap(GestureReader::PointerPosition());
}

void Camera3D::Drag(DragPhase phase, Vector3 worldPos) {
  switch (phase) {
    case DragPhase::Start: return OnDragStart(worldPos);
    case DragPhase::Move: return OnDrag(worldPos);
    case DragPhase::End: return OnDragEnd(worldPos);
  }
}

void Camera3D::Zoom(float length, Vector3 focus) {
  if (length == 0 || zoomLock || !_Camera) return;
  _LastFocus = focus;
  const Vector2 shift = ZoomAbout(&Camera::fieldOfView, length, focus, zoomRestrict);
  if (uiCamera) uiCamera->fieldOfView = _Camera->fieldOfView;
  // The new angle brings other ground into the corners, so `Move` needs fresh limits to clamp to.
  ResetCameraLimit();
  Move(shift.x, shift.y);
}

void Camera3D::SpringBack() {
  if (_Camera->fieldOfView < zoomInLimit) Zoom(-kSpringLength, _LastFocus);
  if (_Camera->fieldOfView > zoomOutLimit) Zoom(kSpringLength, _LastFocus);
}

Vector3 Camera3D::GroundAt(Vector2 viewportPoint) const {
  for (const RaycastHit& hit : Physics::RaycastAll(_Camera->ViewportPointToRay(Vector3(viewportPoint)))) {
    // The first tagged hit wins, and other colliders on the ray are passed over. With none tagged,
    // the result is the origin.
    if (hit.collider->gameObject().tag == kGroundTag) return hit.point;
  }
  return {};
}

void Camera3D::ResetCameraLimit() {
  if (!_Camera) return;
  const Vector3 fromLowerLeft = transform().localPosition() - GroundAt({0, 0});
  const Vector3 fromUpperRight = transform().localPosition() - GroundAt({1, 1});
  // Shifts each map edge by the camera's distance from the matching edge of the view, as left,
  // top, right, bottom. With the camera at (0, 10, -5), ground corners (-8, 0, 0) and (8, 0, 12),
  // and a `mapLimit` of (-20, 30, 20, -10), the sum is (-12, 13, 12, -15). At x = -12 the view
  // then reaches exactly to -20.
  _CameraLimit = mapLimit + Vector4(fromLowerLeft.x, fromUpperRight.z, fromUpperRight.x, fromLowerLeft.z);
}

Vector2 Camera3D::Stepped(Vector2 from, Vector2 offset, Vector4 limit) const {
  const Vector2 to = from - Vector2(horizontalLock ? 0 : offset.x, verticalLock ? 0 : offset.y) * moveSpeed;
  // Here y stands for world z. A locked axis takes no offset but is still clamped.
  return {engine::Clamp(to.x, limit.x, limit.z), engine::Clamp(to.y, limit.w, limit.y)};
}

void Camera3D::Move(float offsetX, float offsetY) {
  const Vector3 from = transform().position();
  const Vector2 to = Stepped({from.x, from.z}, {offsetX, offsetY}, _CameraLimit);
  PlaceAt({to.x, from.y, to.y});
  if (uiCamera) uiCamera->transform().setPosition(transform().position());
}

void Camera3D::TweenPosTo(Vector3 pos, float duration) {
  RequireFinite(pos);
  StopTweenPosTo();
  posTween_ = StartRoutine(TweenPos(pos, duration));
}

void Camera3D::TweenSizeTo(float size, float duration) {
  RequireFinite({size, 0, 0});
  StopTweenSizeTo();
  sizeTween_ = StartRoutine(TweenSize(size, duration));
}

// A scene's script may start either tween before the first frame has found the camera and its limits.

Routine Camera3D::TweenPos(Vector3 pos, float duration) {
  co_await engine::Until([this] { return IsListening(); });
  const auto travel = [this](Vector3 by) {
    const Vector2 offsets = OffsetsFor(by);
    // Offsets that are not finite are dropped, so they cannot reach the camera's position.
    if (offsets.IsFinite()) Move(offsets.x, offsets.y);
  };
  const Vector3 way = pos - transform().position();
  for (float timer = Time::deltaTime(); timer < duration; timer += Time::deltaTime()) {
    travel(way * (Time::deltaTime() / duration));
    co_await engine::NextFrame{};
  }
  // Covers what is left, measured from the actual position. For 1 s in frames of 0.4 s, the loop
  // asks for 0.4 of the way twice and this adds the last 0.2. A duration of 0 does it all here.
  travel(pos - transform().position());
}

Routine Camera3D::TweenSize(float size, float duration) {
  co_await engine::Until([this] { return IsListening(); });
  const float origin = _Camera->orthographicSize;
  for (float timer = Time::deltaTime(); timer < duration; timer += Time::deltaTime()) {
    _Camera->orthographicSize = engine::Lerp(origin, size, timer / duration);
    co_await engine::NextFrame{};
  }
  _Camera->orthographicSize = size;
}

void Camera3dDragable::Describe(meta::Class<Camera3dDragable, Component>& c) { c.Publish("Game.TzCamera"); }

void Camera3D::Describe(meta::Class<Camera3D, TouchCamera>& c) {
  c.Publish("Game.TzCamera");
  c.Field<&Camera3D::uiCamera>("uiCamera", Saved | Script);
  // A new value does not reach `Move` until `ResetCameraLimit` runs again, as it does in `Zoom`.
  c.Field<&Camera3D::mapLimit>("mapLimit", Saved | Script);
  c.Method<&Camera3D::CheckOnClick>("CheckOnClick");
  c.Method<&Camera3D::TweenPosTo>("TweenPosTo");
  c.Method<&Camera3D::StopTweenPosTo>("StopTweenPosTo");
  c.Method<&Camera3D::TweenSizeTo>("TweenSizeTo");
  c.Method<&Camera3D::StopTweenSizeTo>("StopTweenSizeTo");
}

}  // namespace game
