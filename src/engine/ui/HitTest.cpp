/*
 * Finds the graphics under a screen point and sorts them front to back. HitTestUi walks the root
 * canvases on the screen, HitCanvas gathers the hits of each with a rank, and sorting by falling
 * rank puts what is drawn last first.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct RankedHit {
  /// Whether on an overlay, the camera's depth, the sorting order, the nearness and the place in the list: what decides
  /// the order of drawing.
  std::tuple<bool, float, int, float, size_t> rank;
  UiHit hit;
};

struct RankedHits : std::vector<RankedHit> {};

/// The camera shows the canvas on the screen, or the canvas is an overlay.
bool IsOnScreen(const Canvas& root) {
  const Camera* camera = root.camera();
  return !camera || (camera->isActiveAndEnabled() && !camera->targetTexture && camera->Sees(root.gameObject().layer()));
}

// A NaN in a rank would break the strict ordering that std::sort requires.
float OrZero(float value) { return std::isnan(value) ? 0 : value; }

void HitCanvas(Canvas& root, Vector2 screenPoint, int layerMask, std::vector<RankedHit>& ranked) {
  Camera* camera = root.camera();
  const auto inCanvas = root.rectTransform().ScreenPointToLocal(screenPoint, camera);
  if (!inCanvas) return;
  for (const auto& [graphic, toCanvas, placement] : root.content().items()) {
    if (!graphic->raycastTarget || !placement.blocksRaycasts) continue;
    const int layer = graphic->gameObject().layer();
    // For layer 5 and mask 32, the shift leaves 1 and the graphic stays in.
    if ((static_cast<unsigned>(layerMask) >> layer & 1) == 0) continue;
    // Clips are tested in the root canvas's plane, but the rectangle below in its own, since a
    // graphic may be turned.
    if (placement.clip && !placement.clip->Contains(*inCanvas)) continue;
    if (!graphic->rectTransform().ContainsScreenPoint(screenPoint, camera)) continue;
    // The distance is negated so that a nearer canvas ranks higher. The list size grows with each
    // hit, so no two ranks are equal and a later item beats an earlier one.
    ranked.push_back({{!camera, camera ? OrZero(camera->depth) : 0, placement.sortingOrder,
                       camera ? -OrZero(root.planeDistance) : 0, ranked.size()},
                      {graphic->gameObject(), graphic, camera, layer}});
  }
}

}  // namespace

void HitTestUi(Vector2 screenPoint, std::vector<UiHit>& hits, int layerMask) {
  RankedHits& ranked = Service<RankedHits>();
  ranked.clear();
  for (Canvas* root : CanvasUpdate::canvases()) {
    if (root->isRootCanvas() && IsOnScreen(*root)) HitCanvas(*root, screenPoint, layerMask, ranked);
  }
  std::sort(ranked.begin(), ranked.end(), [](const RankedHit& a, const RankedHit& b) { return a.rank > b.rank; });
  hits.clear();
  for (const RankedHit& entry : ranked) hits.push_back(entry.hit);
}

}  // namespace engine
