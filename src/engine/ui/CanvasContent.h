#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/CanvasBatches.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// What a root canvas knows of its tree: the graphics in drawing order, and their batches. Each is made again only
/// after it was marked dirty.
class CanvasContent {
 public:
  /// What a graphic takes from the objects on and above it. Places are in the root canvas's space.
  struct Placement {
    std::optional<Rect> clip;
    float alpha = 1;
    int sortingOrder = 0;
    bool blocksRaycasts = true;
  };
  struct Item {
    Ref<Graphic> graphic;
    Matrix4 toCanvas;
    Placement placement;
  };

  explicit CanvasContent(Canvas& root) : root_(root) {}

  void SetItemsDirty() { itemsDirty_ = true; }
  /// Something drawn here moved, but the tree stayed as it was: only the items' matrices are found again.
  void SetPlacesDirty() { placesDirty_ = true; }
  void SetBatchesDirty() { batchesDirty_ = true; }

  /// In the order of the tree; always up to date.
  std::span<const Item> items();
  /// Marks the graphics whose glyphs were drawn for another scale or atlas.
  void FollowResolution();
  void RefreshBatches();
  const CanvasBatches& batches() const { return batches_; }

 private:
  void Collect(const SceneObject& object, Placement placement);
  /// Finds each item's matrix again; false when that is not enough, because a mask may have moved or a graphic gone.
  bool RefreshPlaces();
  /// The matrix from a rectangle into the canvas. The items turn dirty when it next changes.
  Matrix4 Watch(RectTransform& rect) const;
  Matrix4 OnWholePixels(Matrix4 toCanvas) const;

  Canvas& root_;
  std::vector<Item> items_;
  CanvasBatches batches_;
  bool itemsDirty_ = true;
  bool placesDirty_ = false;
  bool hasMasks_ = false;  ///< Some item is clipped by a mask, whose place is not kept.
  bool batchesDirty_ = true;
  bool hasNewItems_ = true;
  Graphic::Resolution resolution_;
  Matrix4 worldToCanvas_;
};

}  // namespace engine
