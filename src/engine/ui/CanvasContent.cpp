/*
 * Flattens the tree below a root canvas into a list of graphics in drawing order, then fills the
 * batches from it. Dirty flags decide how much is redone, and `items` settles them first: it finds
 * only the matrices again if that is enough, or else walks the whole tree. `CanvasUpdate` calls
 * `FollowResolution`, rebuilds the meshes and then calls `RefreshBatches`, so the batches copy
 * finished meshes.
 */
#include "engine/ui/CanvasContent.h"

#include <cmath>

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

// Alphas multiply, so 0.5 inside 0.5 gives 0.25. One group that lets raycasts through does so for
// everything below it, whatever the inner groups say.
void ApplyGroup(const SceneObject& object, CanvasContent::Placement& placement) {
  const auto* group = object.FindComponent<CanvasGroup>();
  if (!group || !group->isActiveAndEnabled()) return;
  placement.alpha *= group->alpha();
  placement.blocksRaycasts &= group->blocksRaycasts();
}

// The result is aligned to the canvas's axes, so a square of 100 turned by 45 degrees gives a box
// about 141 wide. Negative sizes count as zero.
Rect BoxAround(Rect rect, const Matrix4& matrix) {
  const Bounds box = Bounds(Vector3(rect.center()), Vector3(Vector2::Max(rect.size(), {}))).Transformed(matrix);
  return Rect::MinMax(Vector2(box.min()), Vector2(box.max()));
}

}  // namespace

std::span<const CanvasContent::Item> CanvasContent::items() {
  // If the items are dirty as well, refreshing is skipped, since `Collect` finds every matrix
  // anyway. A refresh that fails falls through to the full walk.
  if (std::exchange(placesDirty_, false) && !itemsDirty_) itemsDirty_ = !RefreshPlaces();
  if (!std::exchange(itemsDirty_, false)) return items_;
  items_.clear();
  hasNewItems_ = batchesDirty_ = true;
  hasMasks_ = false;
  worldToCanvas_ = root_.transform().worldToLocalMatrix();
  Placement placement{.sortingOrder = root_.sortingOrder()};
  // Groups above the root still fade its content, though the walk itself begins at the root.
  for (const SceneObject* above = root_.gameObject().parent(); above; above = above->parent()) {
    ApplyGroup(*above, placement);
  }
  Collect(root_.gameObject(), placement);
  return items_;
}

// The placement is passed by value, so what an object changes reaches its own graphics and its
// descendants but not its siblings.
void CanvasContent::Collect(const SceneObject& object, Placement placement) {
  if (!object.activeSelf()) return;
  if (const auto* canvas = object.FindComponent<Canvas>()) {
    // A disabled canvas hides its whole branch, not only its own graphics.
    if (!canvas->enabled()) return;
    if (canvas->overrideSorting()) {
      placement.sortingOrder = canvas->sortingOrder();
      placement.clip.reset();
    }
  }
  ApplyGroup(object, placement);
  if (const auto* mask = object.FindComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
    hasMasks_ = true;
    RectTransform& rect = mask->rectTransform();
    const Rect box = BoxAround(rect.rect(), Watch(rect));
    placement.clip = placement.clip ? Rect::Intersection(*placement.clip, box) : box;
  }
  // An object's own graphics go in before its children's, which puts children on top.
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled() || !component->type()->IsA(meta::TypeOf<Graphic>())) continue;
    auto& graphic = static_cast<Graphic&>(*component);
    items_.push_back({graphic, Watch(graphic.rectTransform()), placement});
  }
  for (const SceneObject* child : object.children()) Collect(*child, placement);
}

bool CanvasContent::RefreshPlaces() {
  if (hasMasks_) return false;
  batchesDirty_ = true;
  worldToCanvas_ = root_.transform().worldToLocalMatrix();
  for (Item& item : items_) {
    if (!item.graphic) return false;
    item.toCanvas = Watch(item.graphic->rectTransform());
  }
  return true;
}

Matrix4 CanvasContent::Watch(RectTransform& rect) const {
  rect.drawnBy_ = root_;
  return worldToCanvas_ * rect.localToWorldMatrix();
}

void CanvasContent::FollowResolution() {
  const GlyphAtlas* atlas = FindService<GlyphAtlas>();
  const Graphic::Resolution now{root_.scaleFactor(), atlas ? atlas->generation() : 0};
  // Must come before the test below, because collecting sets `hasNewItems_`.
  const std::span<const Item> current = items();
  const bool changed = std::exchange(resolution_, now) != now;
  if (!std::exchange(hasNewItems_, false) && !changed) return;
  for (const Item& item : current) {
    Graphic& graphic = *item.graphic;
    // The new resolution is noted on every graphic, but only those with glyphs need another mesh.
    if (std::exchange(graphic.resolution_, now) != now && graphic.drawsGlyphs()) graphic.SetVerticesDirty();
  }
}

void CanvasContent::RefreshBatches() {
  // Comes before the flag is read, since bringing the items up to date may mark the batches dirty.
  const std::span<const Item> current = items();
  if (!std::exchange(batchesDirty_, false)) return;
  batches_.Clear();
  for (const auto& [graphic, toCanvas, placement] : current) {
    batches_.Add({graphic->material(), graphic->mainTexture(), placement.clip, placement.sortingOrder}, graphic->mesh(),
                 graphic->drawsGlyphs() ? OnWholePixels(toCanvas) : toCanvas,
                 graphic->tint() * Color(1, 1, 1, placement.alpha));
  }
}

// Moves the origin to a whole pixel, counted from the canvas's lower corner. At a scale of 2, an
// offset of 10.3 units is 20.6 pixels, rounds to 21 and becomes 10.5 units. The scale is the one
// that `FollowResolution` last stored.
Matrix4 CanvasContent::OnWholePixels(Matrix4 toCanvas) const {
  const Vector2 corner = root_.rectTransform().rect().min();
  const float scale = resolution_.pixelScale;
  for (int axis = 0; axis < 2; ++axis) {
    toCanvas(axis, 3) = corner[axis] + std::round((toCanvas(axis, 3) - corner[axis]) * scale) / scale;
  }
  return toCanvas;
}

}  // namespace engine
