#pragma once

#include "world/cameras/TouchCamera.h"

namespace game {

/// Makes a press on the collider of its object start a drag under a `Camera3D`.
class Camera3dDragable : public Component {
 public:
  static void Describe(meta::Class<Camera3dDragable, Component>& c);
};

/// Base of the controllers of a perspective camera over the x-z ground. It zooms by the field of view.
///
/// A finger's movement is measured through the scene's main camera at depth 0, so that one must be orthographic.
class Camera3D : public TouchCamera {
 public:
  /// Follows the driven camera's field of view and position.
  Ref<Camera> uiCamera;
  /// The ground that the corners of the view may reach: least x, greatest z, greatest x, least z. The view is
  /// measured on the colliders tagged "MapDrager".
  Vector4 mapLimit;

  /// Clicks what lies under the pointer, whatever the UI shows there.
  void CheckOnClick();

  /// Pans to `pos` as far as the limits allow, replacing a running tween of the position.
  void TweenPosTo(Vector3 pos, float duration);
  void StopTweenPosTo() { StopRoutine(posTween_); }
  /// Zooms to `size` as far as the limits allow, replacing a running tween of the orthographic size.
  void TweenSizeTo(float size, float duration);
  void StopTweenSizeTo() { StopRoutine(sizeTween_); }

  virtual void ResetCameraLimit();
  void Zoom(float length, Vector3 focus) override;
  void Move(float offsetX, float offsetY) override;

  void Start() override;

  static void Describe(meta::Class<Camera3D, TouchCamera>& c);

 protected:
  Camera3D();

  /// Each gets the finger's world point through the main camera.
  virtual void OnDragStart(Vector3 /*pos*/) {}
  virtual void OnDrag(Vector3 /*pos*/) {}
  virtual void OnDragEnd(Vector3 /*pos*/) {}

  /// The offsets for which `Move` shifts the camera by `travel`.
  virtual Vector2 OffsetsFor(Vector3 travel) const { return Vector2(travel.x, travel.z) / -moveSpeed; }
  /// A point of the pan plane after one step, with the speed and the locks applied, within `limit` as for `mapLimit`.
  /// Where the bounds cross, a point below the lower one stops there, and any other at the upper one.
  Vector2 Stepped(Vector2 from, Vector2 offset, Vector4 limit) const;

  /// What the current press holds, if anything.
  Ref<Camera3dDragable> _DragObj;

 private:
  Vector3 WorldPoint(Vector2 screenPos) const final;
  bool Press(Vector2 screenPos) final;
  void Tap(Vector2 screenPos) final;
  void Drag(DragPhase phase, Vector3 worldPos) final;
  void ZoomMove(float length, Vector3 focus, Vector3 /*direction*/) final { Zoom(length, focus); }
  void SpringBack() final;
  void LetGo() final { _DragObj = nullptr; }

  Vector3 GroundAt(Vector2 viewportPoint) const;
  Routine TweenPos(Vector3 pos, float duration);
  Routine TweenSize(float size, float duration);

  Ref<Camera> _MainCamera;
  /// The bounds of the camera's own position, in the order of `mapLimit`.
  Vector4 _CameraLimit;
  Vector3 _LastFocus;
  engine::RoutineHandle posTween_;
  engine::RoutineHandle sizeTween_;
};

}  // namespace game
