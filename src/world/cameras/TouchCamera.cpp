/*
 * Runs the frame of a touch camera: the gestures are read first, a pan among them sets _Momentum,
 * and Glide then moves the camera by it and lets it fade. The same momentum carries the view on
 * after the finger has lifted. Zooming and placing are helpers for the derived cameras.
 */
#include "world/cameras/TouchCamera.h"

#include "engine/base/Error.h"
#include "framework/util/Util.h"

namespace game {
namespace {

constexpr float kLeastMomentum = 0.001F;

}  // namespace

void TouchCamera::Blur(bool isOn) const {
  if (mBlur) mBlur->setEnabled(isOn);
}

// A false from Read, when the UI kept the frame, also holds the glide. Its calls may have
// destroyed this camera, so IsListening is asked afterwards.
void TouchCamera::Update() {
  if (_Camera && gestures_.Read(taglock) && IsListening()) Glide();
}

void TouchCamera::Glide() {
  if (_Momentum == Vector2()) return;
  Move(_Momentum.x, _Momentum.y);
  _Momentum -= _Momentum * moveDecay;
  // Taking off a share never reaches zero by itself: at the default decay of 0.075, a momentum of
  // 1 falls below the threshold after 89 frames. NaN would never compare as less, so it is tested
  // for separately.
  if (!_Momentum.IsFinite() || _Momentum.magnitude() < kLeastMomentum) _Momentum = {};
}

void TouchCamera::OnTouch(Vector2 screenPos) {
  if (enableTouchEffect) Util::PlayTouchEffect(screenPos, touchEffect_);
}

void TouchCamera::PlaceAt(Vector3 position) const {
  if (position.IsFinite()) transform().setPosition(position);
}

// Gives how far the world point under `focus` slid, and a step against that brings it back. With
// the default speed and limits, a length of 100 takes the extent from 8 to 6, and an overshoot of
// 1 allows 3 to 11.
Vector2 TouchCamera::ZoomAbout(float Camera::*extent, float length, Vector3 focus, float overshoot) const {
  Camera& view = *_Camera;
  const Vector3 before = view.ScreenToWorldPoint(focus);
  view.*extent = engine::Clamp(view.*extent - zoomSpeed * length, zoomInLimit - overshoot, zoomOutLimit + overshoot);
  return Vector2(view.ScreenToWorldPoint(focus) - before);
}

void TouchCamera::RequireFinite(Vector3 goal) {
  if (!goal.IsFinite()) throw engine::Error("The goal of a camera's tween must be finite");
}

void TouchCamera::Describe(meta::Class<TouchCamera, Component>& c) {
  c.InNamespace("Game.TzCamera");
  c.Field<&TouchCamera::mBlur>("mBlur", Saved | Script);
  c.Field<&TouchCamera::enableTouchEffect>("enableTouchEffect", Saved | Script);
  c.Field<&TouchCamera::moveDecay>("moveDecay", Saved | Script);
  c.Field<&TouchCamera::moveSpeed>("moveSpeed", Saved | Script);
  c.Field<&TouchCamera::horizontalLock>("horizontalLock", Saved | Script);
  c.Field<&TouchCamera::verticalLock>("verticalLock", Saved | Script);
  c.Field<&TouchCamera::taglock>("taglock", Saved | Script);
  c.Field<&TouchCamera::zoomLock>("zoomLock", Saved | Script);
  c.Field<&TouchCamera::zoomInLimit>("zoomInLimit", Saved | Script);
  c.Field<&TouchCamera::zoomOutLimit>("zoomOutLimit", Saved | Script);
  c.Field<&TouchCamera::zoomSpeed>("zoomSpeed", Saved | Script);
  c.Field<&TouchCamera::zoomRestrict>("zoomRestrict", Saved | Script);
  c.Field<&TouchCamera::zoomOffsetSpeed>("zoomOffsetSpeed", Saved | Script);
  c.Property<&TouchCamera::camera>("camera");
  c.Method<&TouchCamera::Blur>("Blur");
}

}  // namespace game
