/*
 * Derives a rectangle's place and size from its parent's rectangle and five stored values: two
 * anchors, pivot, anchored position and size delta. Setters end in Resolve, which places the
 * transform and, if the rectangle changed, updates the children, then this object's components,
 * then raises onLayoutDirty. A local position set directly goes the other way and is turned back
 * into an anchored position. Screen points are matched to the rectangle by meeting a ray with its
 * plane.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {
namespace {

/// Anchors multiply from level to level, so finite values alone would not keep a deep tree finite.
Vector2 Bounded(Vector2 value) {
  static constexpr float kFarthest = 1e9f;
  return {Clamp(value.x, -kFarthest, kFarthest), Clamp(value.y, -kFarthest, kFarthest)};
}

Vector2 Accepted(Vector2 value, const RectTransform& rect) {
  // Thrown before a field is written, so a refused value leaves the rectangle as it was.
  if (!value.IsFinite()) throw Error("\"{}\" cannot be shaped by a value that is not finite", rect.name());
  return Bounded(value);
}

}  // namespace

RectTransform* RectTransform::Of(const SceneObject& object) {
  Transform& transform = object.transform();
  return transform.type()->IsA(meta::TypeOf<RectTransform>()) ? static_cast<RectTransform*>(&transform) : nullptr;
}

void RectTransform::setAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
void RectTransform::setAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
void RectTransform::setPivot(Vector2 pivot) { Change(pivot_, pivot); }
void RectTransform::setAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
void RectTransform::setSizeDelta(Vector2 delta) { Change(sizeDelta_, delta); }

Vector3 RectTransform::anchoredPosition3D() const { return Vector3(anchoredPosition_, localPosition().z); }

void RectTransform::setAnchoredPosition3D(Vector3 position) {
  setAnchoredPosition(Vector2(position));
  // Reads the local position after the setter above has placed x and y, and so replaces only the
  // depth.
  Place(Vector3(Vector2(localPosition()), position.z));
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return offsetMin() + sizeDelta_; }
// The opposite offset is worked out from the old values before Reshape overwrites them, which
// holds that corner still.
void RectTransform::setOffsetMin(Vector2 offset) { Reshape(Accepted(offset, *this), offsetMax()); }
void RectTransform::setOffsetMax(Vector2 offset) { Reshape(offsetMin(), Accepted(offset, *this)); }

void RectTransform::SetSize(int axis, float size) {
  Vector2 delta = sizeDelta_;
  // In a parent 400 wide, anchors at 0.25 and 0.75 already span 200, so a size of 250 needs a
  // delta of 50.
  delta[axis] = size - ParentRect().size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
  setSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  return {TransformPoint({rect_.xMin(), rect_.yMin(), 0}), TransformPoint({rect_.xMin(), rect_.yMax(), 0}),
          TransformPoint({rect_.xMax(), rect_.yMax(), 0}), TransformPoint({rect_.xMax(), rect_.yMin(), 0})};
}

std::optional<Vector3> RectTransform::ScreenPointToWorld(Vector2 screenPoint, const Camera* camera) const {
  const auto local = ScreenPointToLocal(screenPoint, camera);
  return local ? std::optional(TransformPoint(Vector3(*local))) : std::nullopt;
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint, const Camera* camera) const {
  // On an overlay, world x and y are screen pixels, so the ray runs straight along z.
  const Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint)) : Ray(Vector3(screenPoint), {0, 0, 1});
  // Solves origin + x * right + y * up = a point of the ray. Unlike the inverse matrix it bears a depth scale of 0.
  const Matrix4& toWorld = localToWorldMatrix();
  const Vector3 right(toWorld.GetColumn(0));
  const Vector3 up(toWorld.GetColumn(1));
  const Vector3 offset = ray.origin - position();
  const auto volume = [&](Vector3 a, Vector3 b) { return Vector3::Dot(Vector3::Cross(a, b), ray.direction); };
  const float whole = volume(right, up);
  // Zero means that the ray is parallel to the plane, or that the rectangle is scaled flat along
  // an axis.
  if (whole == 0) return std::nullopt;
  // Cramer's rule: each volume cancels the other axis and the ray's own direction. A tiny divisor
  // can still overflow, hence the check that follows.
  const Vector2 local = Vector2(volume(offset, up), volume(right, offset)) / whole;
  return local.IsFinite() ? std::optional(local) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
  const auto local = ScreenPointToLocal(screenPoint, camera);
  return local && rect_.Contains(*local);
}

Vector2 RectTransform::WorldToScreenPoint(Vector3 point, const Camera* camera) {
  return Vector2(camera ? camera->WorldToScreenPoint(point) : point);
}

void RectTransform::OnLocalPositionSet() {
  // The inverse of the placing in Resolve; without it, the next Resolve would undo the position
  // that was set.
  anchoredPosition_ = Bounded(Vector2(localPosition()) - AnchorPoint(ParentRect()));
}

void RectTransform::OnAttached(bool keptPlace) {
  // A kept place must be turned into an anchored position under the new parent first, because
  // Resolve places the transform from that value.
  if (keptPlace) OnLocalPositionSet();
  Resolve();
}

void RectTransform::OnMoved() {
  if (Canvas* root = drawnBy_) root->content().SetPlacesDirty();
}

// Searches upwards for the canvas rather than using drawnBy_, which is set only where a graphic or
// a mask was found.
void RectTransform::OnChildrenChanged() {
  // A new order of the children is a new order of drawing, which a move alone does not tell.
  if (const Ref<Canvas> nearest = GetComponentInParent<Canvas>(true)) nearest->rootCanvas().content().SetItemsDirty();
}

void RectTransform::Change(Vector2& field, Vector2 value) {
  value = Accepted(value, *this);
  // Setting an equal value stops here and spares the whole subtree.
  if (std::exchange(field, value) != value) Resolve();
}

void RectTransform::Reshape(Vector2 offsetMin, Vector2 offsetMax) {
  sizeDelta_ = Bounded(offsetMax - offsetMin);
  // Needs the new size delta. With pivot 0.5, offsets of -70 and 50 give a delta of 120 and a
  // position of -70 + 60 = -10.
  anchoredPosition_ = Bounded(offsetMin + Vector2::Scale(sizeDelta_, pivot_));
  Resolve();
}

void RectTransform::Resolve() {
  const Rect parent = ParentRect();
  // Placed before the early return below, since the position can change while the rectangle does
  // not.
  Place(Vector3(Bounded(AnchorPoint(parent) + anchoredPosition_), localPosition().z));

  const Vector2 size = Bounded(Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_);
  // The pivot is the origin of the own space: a width of 100 with pivot 0.25 runs from -25 to 75.
  const Rect rect(-Vector2::Scale(size, pivot_), size);
  // Child rectangles depend only on this one, so an unchanged rectangle ends the descent.
  if (std::exchange(rect_, rect) == rect) return;
  for (const SceneObject* child : gameObject().children()) {
    if (RectTransform* below = Of(*child)) below->Resolve();
  }
  // Runs after the children are resolved, so a component that looks at them finds their new
  // rectangles.
  gameObject().ForEachComponent<UiComponent>([](UiComponent& component) {
    if (component.isActiveAndEnabled()) component.OnRectChanged();
  });
  if (gameObject().activeInHierarchy()) CanvasUpdate::onLayoutDirty()(*this);
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = gameObject().parent();
  const RectTransform* above = parent ? Of(*parent) : nullptr;
  return above ? above->rect_ : Rect();
}

Vector2 RectTransform::AnchorPoint(Rect parent) const {
  // Anchors at 0.2 and 0.6 with pivot 0.5 give the fraction 0.4; in a parent from -50 to 50 that
  // is -10.
  return parent.min() + Vector2::Scale(parent.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
}

void RectTransform::Describe(meta::Class<RectTransform, Transform>& c) {
  using R = RectTransform;
  c.Publish("Engine");
  c.Property<&R::anchorMin, &R::setAnchorMin>("anchorMin", Saved | Script);
  c.Property<&R::anchorMax, &R::setAnchorMax>("anchorMax", Saved | Script);
  c.Property<&R::pivot, &R::setPivot>("pivot", Saved | Script);
  c.Property<&R::anchoredPosition, &R::setAnchoredPosition>("anchoredPosition", Saved | Script);
  c.Property<&R::sizeDelta, &R::setSizeDelta>("sizeDelta", Saved | Script);
  // This and the two offsets are not saved, because they are computed from the values above and
  // the local position.
  c.Property<&R::anchoredPosition3D, &R::setAnchoredPosition3D>("anchoredPosition3D", Script);
  c.Property<&R::offsetMin, &R::setOffsetMin>("offsetMin", Script);
  c.Property<&R::offsetMax, &R::setOffsetMax>("offsetMax", Script);
  c.Property<&R::rect>("rect");
  c.Method<&R::SetSize>("SetSize");
  c.Method<&R::GetWorldCorners>("GetWorldCorners");
  c.Method<&R::ScreenPointToWorld>("ScreenPointToWorld");
  c.Method<&R::ScreenPointToLocal>("ScreenPointToLocal");
  c.Method<&R::ContainsScreenPoint>("ContainsScreenPoint");
  c.Static<&R::WorldToScreenPoint>("WorldToScreenPoint");
}

}  // namespace engine
