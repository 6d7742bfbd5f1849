/*
 * Keeps an object's placement relative to its parent and derives its world matrix from that. The
 * world setters convert their values through the parent and end in the local ones. A change marks
 * the transform and all below it as stale, and `Refresh` later rebuilds the matrix from the
 * parent's. Changes of parent or sibling order edit the links held by the scene objects, which
 * then announce them.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Refuses NaN and infinity before they are stored, since they would spread to the matrices of all
// descendants. It gives the value back so that the check fits inside an expression.
template <class Value>
Value Finite(Value value, const Transform& transform) {
  if (!value.IsFinite()) throw Error("\"{}\" cannot be placed by a value that is not finite", transform.name());
  return value;
}

// Divides part by part, with 0 where the scale is 0 instead of infinity or NaN: (6, 4, 2) by (2,
// 0, 1) gives (3, 0, 2).
Vector3 Unscale(Vector3 value, Vector3 scale) {
  return Vector3::Zip(value, scale, [](float part, float factor) { return factor == 0 ? 0 : part / factor; });
}

}  // namespace

// Moves without calling `OnLocalPositionSet`; `SetParent` relies on this and calls `OnAttached`
// instead.
void Transform::Place(Vector3 position) {
  if (Finite(position, *this) == localPosition_) return;
  localPosition_ = position;
  Invalidate();
}

void Transform::setLocalPosition(Vector3 position) {
  Place(position);
  // Runs even when the position was already the same, because the early return in `Place` leaves
  // only `Place`.
  OnLocalPositionSet();
}

void Transform::setLocalRotation(Quaternion rotation) {
  if (Finite(rotation, *this) == localRotation_) return;
  // Normalizing here keeps rounding errors from piling up in the length over repeated turns.
  localRotation_ = rotation.normalized();
  Invalidate();
}

void Transform::setLocalEulerAngles(Vector3 angles) { setLocalRotation(Quaternion::Euler(Finite(angles, *this))); }

void Transform::setLocalScale(Vector3 scale) {
  if (Finite(scale, *this) == localScale_) return;
  localScale_ = scale;
  Invalidate();
}

void Transform::setPosition(Vector3 position) {
  setLocalPosition(above() ? above()->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const { return above() ? above()->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quaternion rotation) {
  // The world rotation is the parent's times the local one, so the parent's inverse must stand on
  // the left; quaternion products do not commute.
  setLocalRotation(above() ? Quaternion::Inverse(above()->rotation()) * rotation : rotation);
}

void Transform::setEulerAngles(Vector3 angles) { setRotation(Quaternion::Euler(Finite(angles, *this))); }

// Multiplies the scales up the tree part by part and ignores the rotations between them, so it is
// not exact for a turned child of an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  return above() ? Vector3::Scale(above()->lossyScale(), localScale_) : localScale_;
}

// Undoes the ancestors first, from the root down, and then this object's translation, rotation and
// scale, in that order. At position (1, 0, 0) with scale 2 and no rotation, (5, 0, 0) becomes (2,
// 0, 0). No matrix is inverted, so a scale of 0 gives 0 on its axis.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  if (above()) point = above()->InverseTransformPoint(point);
  return Unscale(Quaternion::Inverse(localRotation_) * (point - localPosition_), localScale_);
}

void Transform::Translate(Vector3 offset, Space space) {
  setPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 angles, Space space) {
  const Quaternion turn = Quaternion::Euler(Finite(angles, *this));
  // A turn multiplied on the right is about the object's own axes, one on the left about the
  // world's.
  space == Space::Self ? setLocalRotation(localRotation_ * turn) : setRotation(turn * rotation());
}

// Turns the offset from the point and the rotation alike, so the object keeps the same side
// towards the point. Half a turn about the y axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  const Vector3 direction = (Finite(target, *this) - position()).normalized();
  // A target at the object's own position gives no direction, and the rotation stays as it is.
  if (direction != Vector3::zero()) setRotation(Quaternion::LookRotation(direction, worldUp));
}

// Read from the object tree each time, so that there is no second parent link to keep in step.
const Transform* Transform::above() const {
  const SceneObject* parent = gameObject().parent_;
  return parent ? &parent->transform() : nullptr;
}

Ref<Transform> Transform::parent() const { return const_cast<Transform*>(above()); }

Transform& Transform::root() const { return gameObject().root().transform(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  SceneObject& object = gameObject();
  // The world placement has to be read before the move, as these three go through the current
  // parent.
  const Vector3 oldPosition = position();
  const Quaternion oldRotation = rotation();
  const Vector3 oldScale = lossyScale();
  SceneObject* oldParent = object.parent_;
  if (!object.MoveUnder(parent ? &parent->gameObject() : nullptr)) return;

  // The setters below return early on unchanged values, so they cannot be relied on to mark the
  // matrices stale under the new parent.
  Invalidate();
  if (worldPositionStays) {
    // The move must be completed even when the old place cannot be expressed under the new parent.
    Guarded([&] {
      setRotation(oldRotation);
      // An old world scale of 6 under a parent of 2 becomes a local 3.
      setLocalScale(parent ? Unscale(oldScale, parent->lossyScale()) : oldScale);
      Place(parent ? parent->InverseTransformPoint(oldPosition) : oldPosition);
    });
  }
  Guarded([&] { OnAttached(worldPositionStays); });
  // Comes last, so that the hooks it runs find the final placement.
  object.AnnounceMove(oldParent);
}

bool Transform::IsChildOf(const Transform& ancestor) const { return gameObject().IsUnder(ancestor.gameObject()); }

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw Error("\"{}\" has no child {}", name(), index);
  return gameObject().children()[index]->transform();
}

Ref<Transform> Transform::Find(std::string_view path) const {
  SceneObject* found = gameObject().FindChild(path);
  return found ? &found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
  // A root gets 0 whatever its place in the scene; `SetSiblingIndex` does nothing for one.
  if (!above()) return 0;
  const auto siblings = above()->gameObject().children();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), &gameObject()) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  SceneObject* parent = gameObject().parent_;
  if (parent == nullptr || !alive()) return;
  auto& siblings = parent->children_;
  // An index out of range, even a negative one, means the last place.
  if (index < 0 || index >= std::ssize(siblings)) index = static_cast<int>(siblings.size()) - 1;
  if (siblings[index] == &gameObject()) return;
  // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
  // gives B, C, A, D. The last index then equals the shortened size, where inserting is still
  // valid.
  std::erase(siblings, &gameObject());
  siblings.insert(siblings.begin() + index, &gameObject());
  Invalidate();
  parent->AnnounceChildren();
}

void Transform::Refresh() const {
  stale_ = false;
  // Most objects, and nearly every UI rectangle, are only moved within their parent: of the whole product with the
  // parent's matrix, that leaves the last column, which comes out bit for bit the same; for a root, the translation.
  if (localRotation_ == Quaternion::identity() && localScale_ == Vector3::one()) {
    if (!above()) {
      localToWorld_ = Matrix4::identity();
      for (int row = 0; row < 3; ++row) localToWorld_(row, 3) = localPosition_[row];
      return;
    }
    localToWorld_ = above()->localToWorldMatrix();
    // Under an unrotated parent at (10, 0, 0) with scale 2, a local (3, 0, 0) gives the column
    // (16, 0, 0, 1).
    const Vector4 origin = localToWorld_ * Vector4(localPosition_.x, localPosition_.y, localPosition_.z, 1);
    for (int row = 0; row < 4; ++row) localToWorld_(row, 3) = origin[row];
    return;
  }
  localToWorld_ = Matrix4::TRS(localPosition_, localRotation_, localScale_);
  // The parent's matrix stands on the left, so that a point passes through the local placement
  // first.
  if (above()) localToWorld_ = above()->localToWorldMatrix() * localToWorld_;
}

// Between two refreshes, repeated moves walk the subtree and run `OnMoved` only once. This holds
// only while nothing fresh lies under a stale parent, so a refresh must bring the ancestors up to
// date too.
void Transform::Invalidate() {
  // Whatever lies under a stale transform is stale already.
  if (std::exchange(stale_, true)) return;
  OnMoved();
  for (SceneObject* child : gameObject().children()) child->transform().Invalidate();
}

void Transform::Describe(meta::Class<Transform, Component>& c) {
  using T = Transform;
  using std::optional;
  c.Publish("Engine");
  meta::Enum<Space::World, Space::Self>().Publish("Engine");

  c.Property<&T::localPosition, &T::setLocalPosition>("localPosition", Saved | Script);
  c.Property<&T::localEulerAngles, &T::setLocalEulerAngles>("localEulerAngles", Saved | Script);
  // Saved after the angles, so that a copy gets the exact rotation.
  c.Property<&T::localRotation, &T::setLocalRotation>("localRotation", Saved | Script);
  c.Property<&T::localScale, &T::setLocalScale>("localScale", Saved | Script);
  // The world values are not saved, since they follow from the local ones and the parents.
  c.Property<&T::position, &T::setPosition>("position", Script);
  c.Property<&T::rotation, &T::setRotation>("rotation", Script);
  c.Property<&T::eulerAngles, &T::setEulerAngles>("eulerAngles", Script);
  c.Property<&T::lossyScale>("lossyScale");
  c.Property<&T::right, &T::setRight>("right", Script);
  c.Property<&T::up, &T::setUp>("up", Script);
  c.Property<&T::forward, &T::setForward>("forward", Script);

  c.Method<&T::TransformPoint>("TransformPoint");
  c.Method<&T::InverseTransformPoint>("InverseTransformPoint");
  c.Method<&T::TransformDirection>("TransformDirection");
  c.Method<&T::InverseTransformDirection>("InverseTransformDirection");
  c.Method("Translate", [](T& t, Vector3 by, optional<Space> space) { t.Translate(by, space.value_or(Space::Self)); });
  c.Method("Rotate", [](T& t, Vector3 by, optional<Space> space) { t.Rotate(by, space.value_or(Space::Self)); });
  c.Method<&T::RotateAround>("RotateAround");
  c.Method("LookAt", [](T& t, Vector3 at, optional<Vector3> up) { t.LookAt(at, up.value_or(Vector3::up())); });
  // Aims at where the other transform is at the time of the call and does not follow it
  // afterwards.
  c.Method("LookAt", [](T& t, T& at, optional<Vector3> up) { t.LookAt(at.position(), up.value_or(Vector3::up())); });

  c.Property(
      "parent", Script, [](T& t) { return t.parent(); }, [](T& t, T* parent) { t.SetParent(parent); });
  c.Property<&T::root>("root");
  c.Property<&T::childCount>("childCount");
  c.Method("SetParent", [](T& t, T* parent, optional<bool> stays) { t.SetParent(parent, stays.value_or(true)); });
  c.Method<&T::IsChildOf>("IsChildOf");
  c.Method<&T::GetChild>("GetChild");
  c.Method<&T::Find>("Find");
  c.Method<&T::GetSiblingIndex>("GetSiblingIndex");
  c.Method<&T::SetSiblingIndex>("SetSiblingIndex");
  c.Method<&T::SetAsFirstSibling>("SetAsFirstSibling");
  c.Method<&T::SetAsLastSibling>("SetAsLastSibling");
}

}  // namespace engine
