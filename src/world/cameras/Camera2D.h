#pragma once

#include "world/cameras/TouchCamera.h"

namespace game {

/// Makes a press on the 2D collider of its object start a drag under a `Camera2D`.
class Camera2dDragable : public Component {
 public:
  static void Describe(meta::Class<Camera2dDragable, Component>& c);
};

/// Base of the controllers of an orthographic camera over a map that is centred on the origin of the x-y plane.
class Camera2D : public TouchCamera {
 public:
  /// Kept in step with the zoom.
  Ref<Camera> subCamera;
  float pixelsPerUnit = 100;
  Vector2 mapSize;        ///< In pixels.
  Vector4 mapExpand;      ///< More room to pan, in world units: above, right, below, left.
  float defaultSize = 0;  ///< Taken in the first frame; 0 becomes the camera's size.
  Vector2 defaultPos;     ///< Moved to in the first frame, unless it is zero.

  Vector3 position() const { return transform().position(); }
  /// Ignores the limits.
  void setPosition(Vector3 position) { transform().setPosition(position); }
  void MoveTo(Vector3 position);
  void RefreshSubCamera() const;
  void RecoverDefalutSize();
  void Shake(float strength, float rate, float time);

  // One tween of the position and one of the size run at a time: a further one is refused. Each start ends the glide.

  /// Ignores the limits, and remembers the position for `TweenAllBack`.
  void TweenPosTo(Vector3 pos, float duration);
  void TweenPosBy(Vector3 offset, float duration) { TweenPosToInBound(position() + offset, duration); }
  void TweenPosToInBound(Vector3 pos, float duration);
  /// Gives the seconds that it will take; 0 when refused.
  float TweenPosToInBoundAtSpeed(Vector3 pos, float speed);
  /// Remembers the size and the duration for the two below, which are never refused.
  void TweenSizeTo(float size, float duration);
  /// These two tween back to what was remembered: the size, or the size and the position.
  void TweenSizeBack();
  void TweenAllBack();

  void TweenStop() { StopAllRoutines(); }

  void Zoom(float length, Vector3 focus) override;
  void ZoomMove(float length, Vector3 focus, Vector3 direction) override;
  void Move(float offsetX, float offsetY) override;

  void OnCreate() override { _Camera = GetComponent<Camera>(); }
  void Start() override;
  void OnDisable() override;

  static void Describe(meta::Class<Camera2D, TouchCamera>& c);

 protected:
  Camera2D();

  /// The first two get the finger's world point.
  virtual void OnDragStart(Vector2 /*pos*/) {}
  virtual void OnDrag(Vector2 /*pos*/) {}
  virtual void OnDragEnd() {}

  virtual Routine TweenPos(Vector3 pos, float duration);
  virtual Routine TweenPosInBound(Vector3 pos, float duration);
  virtual Routine TweenSize(float size, float duration);

  /// What the last press on a collider held, if anything.
  Ref<Camera2dDragable> _DragObj;

 private:
  Vector3 WorldPoint(Vector2 screenPos) const final { return _Camera->ScreenToWorldPoint(Vector3(screenPos)); }
  bool Press(Vector2 screenPos) final;
  void Tap(Vector2 screenPos) final;
  void Drag(DragPhase phase, Vector3 worldPos) final;
  void SpringBack() final;

  void ZoomAndPan(float length, Vector3 focus, float overshoot, Vector2 pan);
  bool RefusesTweenTo(Vector3 pos) const;
  engine::RoutineHandle StartTween(Routine tween);
  void AfterTweenStep();

  // What the return tweens go back to.
  float _TweenSize = 0;
  Vector3 _TweenPosition;
  float _TweenDuration = 1;

  engine::RoutineHandle _TweenPosCoroutine;
  engine::RoutineHandle _TweenSizeCoroutine;
};

}  // namespace game
