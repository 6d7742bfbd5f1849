#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Matrix4.h"
#include "engine/scene/Component.h"

namespace engine {

/// The axes that a move or turn is given in.
enum class Space { World, Self };

/// Where a scene object is, and its place in the tree. Setters throw for a value that is not finite.
class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion rotation);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 angles);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 scale);

  Vector3 position() const { return Vector3(localToWorldMatrix().GetColumn(3)); }
  void setPosition(Vector3 position);
  Quaternion rotation() const;
  void setRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 angles);
  /// The product of the scales from the root down; exact unless a turned child sits under an uneven scale.
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void setRight(Vector3 axis) { setRotation(Quaternion::FromToRotation(Vector3::right(), axis)); }
  void setUp(Vector3 axis) { setRotation(Quaternion::FromToRotation(Vector3::up(), axis)); }
  void setForward(Vector3 axis) { setRotation(Quaternion::LookRotation(axis)); }

  /// Recomputed only after a change here or above.
  const Matrix4& localToWorldMatrix() const {
    if (stale_) Refresh();
    return localToWorld_;
  }
  Matrix4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
  /// Gives 0 along an axis whose scale is 0.
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }

  void Translate(Vector3 offset, Space space = Space::Self);
  void Rotate(Vector3 angles, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  /// Does nothing when the target is the own position.
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

  Ref<Transform> parent() const;
  Transform& root() const;
  /// Makes it the last child of `parent`, or a root for null. Throws for a cycle or an absurd depth.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// Also true for `ancestor` itself.
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const;
  /// Counted from 0; throws when there is no such child.
  Transform& GetChild(int index) const;
  /// The descendant at a path of names such as "Frame/bg", active or not.
  Ref<Transform> Find(std::string_view path) const;

  /// Roots have no order: theirs is 0.
  int GetSiblingIndex() const;
  /// An index outside the siblings means the last place.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }

  static void Describe(meta::Class<Transform, Component>& c);

 protected:
  /// Sets the local position without `OnLocalPositionSet`, for a class that derives it from something else.
  void Place(Vector3 position);

  // For derived classes. Unlike hooks these also run on inactive objects and templates, and must not call out.

  virtual void OnLocalPositionSet() {}
  /// It got another parent, or its parent another transform, or it replaced a plain transform. `keptPlace` tells that
  /// the local position has just been set so as to stay in place.
  virtual void OnAttached(bool /*keptPlace*/) {}
  /// Its place in the world or in the tree changed, for the first time since `localToWorldMatrix` was last read.
  virtual void OnMoved() {}

 private:
  friend class SceneObject;

  const Transform* above() const;
  void Refresh() const;
  void Invalidate();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  mutable bool stale_ = true;
  mutable Matrix4 localToWorld_;
};

}  // namespace engine
