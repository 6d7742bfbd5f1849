#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "world/cameras/GestureReader.h"
#include "world/effects/ScreenBlur.h"

namespace game {

/// What `Camera2D` and `Camera3D` share: the gestures, the momentum and the settings for both. It drives the camera
/// on its own object, and does nothing without one.
class TouchCamera : public Component, private GestureReader::Listener {
 public:
  Ref<ScreenBlur> mBlur;
  bool enableTouchEffect = true;
  float moveDecay = 0.075F;  ///< The share of the momentum that each frame takes away.
  float moveSpeed = 1;       ///< A factor on every pan step.
  bool horizontalLock = false;
  bool verticalLock = false;
  bool taglock = true;  ///< The UI blocks gestures and clicks.
  bool zoomLock = false;
  /// The resting range of the field of view, or of the orthographic size.
  float zoomInLimit = 4;
  float zoomOutLimit = 10;
  float zoomSpeed = 0.02F;       ///< For each pixel of a pinch.
  float zoomRestrict = 0;        ///< How far a pinch may leave the resting range.
  float zoomOffsetSpeed = 0.1F;  ///< Only kept for scripts.

  Camera* camera() const { return _Camera; }
  void Blur(bool isOn) const;

  /// One pan step within the limits. The camera moves against the offsets, so that the map follows the finger.
  virtual void Move(float offsetX, float offsetY) = 0;

  void Update() override;

  static void Describe(meta::Class<TouchCamera, Component>& c);

 protected:
  using DragPhase = GestureReader::DragPhase;

  TouchCamera(GestureReader::Rules rules, int touchEffect) : gestures_(*this, rules), touchEffect_(touchEffect) {}

  virtual void OnPress(Transform& /*obj*/) {}
  virtual void OnClick(Transform& /*obj*/) {}
  /// After each step of a tween.
  virtual void OnTween() {}

  bool IsListening() const final { return alive() && _Camera; }
  /// Moves the camera's object; a position that is not finite is dropped.
  void PlaceAt(Vector3 position) const;
  /// Takes `length` off the camera's `extent`, up to `overshoot` outside the resting range, and gives the pan step
  /// that keeps the screen point `focus` in place.
  Vector2 ZoomAbout(float Camera::*extent, float length, Vector3 focus, float overshoot) const;
  /// Throws unless a tween can head for `goal`.
  static void RequireFinite(Vector3 goal);

  Ref<Camera> _Camera;
  /// The next pan step, in world units.
  Vector2 _Momentum;
  GestureReader gestures_;

 private:
  void OnTouch(Vector2 screenPos) override;
  void Pan(Vector2 step) final { _Momentum = step; }
  void Glide();

  int touchEffect_;
};

}  // namespace game
