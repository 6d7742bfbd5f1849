/*
 * Adds the order of a canvas to what lies below an object, and follows that canvas frame by frame.
 * FindCanvas picks the canvas on enabling and at the start, Update reads its order again, and
 * ResetSortingOrder turns it into a difference for the virtual Shift. SortingCanvas starts its
 * search higher, shifts canvases and leaves the particles unscaled.
 */
#include "ui/adapt/SortingOrder.h"

#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "ui/adapt/DesignRatio.h"

namespace game {

void SortingOrder::FindCanvas() {
  const engine::SceneObject* start = SearchStart();
  rootCanvas = start ? start->GetComponentInParent<engine::Canvas>() : nullptr;
  if (rootCanvas) ResetSortingOrder(rootCanvas->effectiveSortingOrder());
}

void SortingOrder::Start() {
  FindCanvas();
  ScaleParticles();
}

void SortingOrder::Update() {
  if (rootCanvas) ResetSortingOrder(rootCanvas->effectiveSortingOrder());
}

// Passes on only the difference, so each renderer keeps its own offset. With sortOrder 1, a canvas
// at 10 shifts by 11, and by 10 more when it moves to 20; a renderer made with 2 stands at 13,
// then 23.
void SortingOrder::ResetSortingOrder(int order) {
  const std::int64_t wanted = std::int64_t{order} + sortOrder;
  if (wanted != sortingOrder) Shift(wanted - std::exchange(sortingOrder, wanted));
}

void SortingOrder::Shift(std::int64_t by) {
  gameObject().ForEachComponentInChildren<engine::Renderer>(
      [by](engine::Renderer& renderer) { renderer.sortingOrder = static_cast<int>(renderer.sortingOrder + by); }, true);
}

void SortingOrder::ScaleParticles() {
  // A screen at three quarters of the design ratio gives 0.75; a wider one gives 1.
  const float factor = std::min(1.0F, ScreenRatio() / kDesignRatio);
  gameObject().ForEachComponentInChildren<engine::ParticleSystem>([factor](engine::ParticleSystem& particles) {
    particles.startSize *= factor;
    const auto renderer = particles.GetComponent<engine::ParticleRenderer>();
    if (!renderer) return;
    renderer->lengthScale *= factor;
    renderer->velocityScale *= factor;
  });
}

const engine::SceneObject* SortingCanvas::SearchStart() const { return gameObject().parent(); }

void SortingCanvas::Shift(std::int64_t by) {
  gameObject().ForEachComponentInChildren<engine::Canvas>(
      [by](engine::Canvas& canvas) { canvas.setSortingOrder(static_cast<int>(canvas.sortingOrder() + by)); }, true);
}

void SortingOrder::Describe(meta::Class<SortingOrder, Component>& c) {
  c.Field<&SortingOrder::sortOrder>("sortOrder", Saved);
  // Saved, so that a copy of a sorted effect knows what its renderers have been given already.
  c.Field<&SortingOrder::sortingOrder>("sortingOrder", Saved);
}

void SortingCanvas::Describe(meta::Class<SortingCanvas, SortingOrder>&) {}

}  // namespace game
