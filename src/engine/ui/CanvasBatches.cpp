/*
 * Gathers meshes into batches of one style each, so that the result looks as if they were drawn
 * one by one in the order of adding. `Add` brings a mesh into canvas space, drops it if it cannot
 * be seen and appends it to the batch that `BatchFor` picks; `Submit` queues the batches in order.
 * Only the first `used_` entries count, and the others wait with their memory for reuse.
 */
#include "engine/ui/CanvasBatches.h"

namespace engine {
namespace {

/// How many batches back a mesh looks for one to join.
constexpr size_t kLookBack = 16;

}  // namespace

void CanvasBatches::Add(const Style& style, const VertexBuffer& mesh, const Matrix4& toCanvas, Color tint) {
  // Written as a negation so that a NaN alpha is dropped too.
  if (mesh.indices().empty() || !(tint.a > 0)) return;

  const bool tinted = tint != Color::white();
  Vector2 low(kInfinity, kInfinity);
  Vector2 high = -low;
  // Works on a copy, because the mesh stays in its graphic's own space for the next filling.
  placed_.assign(mesh.vertices().begin(), mesh.vertices().end());
  for (Vertex& vertex : placed_) {
    vertex.position = toCanvas.MultiplyPoint3x4(vertex.position);
    if (tinted) vertex.color = Color32(Color(vertex.color) * tint);
    low = Vector2::Min(low, Vector2(vertex.position));
    high = Vector2::Max(high, Vector2(vertex.position));
  }
  const Rect bounds = Rect::MinMax(low, high);
  // Only a mesh wholly outside the clip is dropped. One that is partly inside goes in whole, and
  // the clip travels with the batch.
  if (!bounds.size().IsFinite() || (style.clip && !style.clip->Overlaps(bounds))) return;

  Batch& batch = BatchFor(style, bounds);
  const auto first = static_cast<uint32_t>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), placed_.begin(), placed_.end());
  // Each mesh counts its vertices from zero, so after 8 earlier vertices its index 2 must become
  // 10.
  AppendIndices(batch.indices, mesh.indices(), first);
}

CanvasBatches::Batch& CanvasBatches::BatchFor(const Style& style, Rect bounds) {
  for (size_t back = 1; back <= std::min(used_, kLookBack); ++back) {
    Batch& batch = batches_[used_ - back];
    // Checked before the overlap: within one batch the later triangles are drawn later, so
    // overlapping a batch of the same style is no obstacle.
    if (batch.style == style) {
      batch.bounds =
          Rect::MinMax(Vector2::Min(batch.bounds.min(), bounds.min()), Vector2::Max(batch.bounds.max(), bounds.max()));
      return batch;
    }
    // Joining anything older would draw this mesh beneath the batch it has to cover. The bounds
    // are one box around all its meshes, so a gap between them counts as overlap too; that costs a
    // batch but keeps the order.
    if (batch.bounds.Overlaps(bounds)) break;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.style = style;
  batch.bounds = bounds;
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

void CanvasBatches::Submit(DrawQueue& queue, const Matrix4& canvasToWorld) const {
  for (const Batch& batch : std::span(batches_).first(used_)) {
    queue.AddTriangles({.material = batch.style.material.get(),
                        .texture = batch.style.texture.get(),
                        .localToWorld = &canvasToWorld,
                        .clip = batch.style.clip,
                        .sortingOrder = batch.style.sortingOrder,
                        .sortingPoint = canvasToWorld.MultiplyPoint3x4({}),
                        .asTransparent = true},
                       batch.vertices, batch.indices);
  }
}

}  // namespace engine
