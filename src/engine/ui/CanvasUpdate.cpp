/*
 * Runs the UI's work for a frame and submits the batches to the draw queues. Canvases are fitted
 * first because layout needs their sizes; meshes follow the layout, and batches copy the finished
 * meshes. Canvases and dirty graphics are registered in one service, which the static functions
 * share.
 */
#include "engine/ui/CanvasUpdate.h"

#include "engine/base/Service.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {

CanvasUpdate::CanvasUpdate() {
  EventSystem::Start();
  Rendering::Start();
  Rendering::onSubmit().Add([this](DrawQueue& queue) { Submit(queue); });
}

Event<RectTransform&>& CanvasUpdate::onLayoutDirty() { return Service<CanvasUpdate>().onLayoutDirty_; }

Event<>& CanvasUpdate::onLayout() { return Service<CanvasUpdate>().onLayout_; }

void CanvasUpdate::Run() {
  CanvasUpdate& self = Service<CanvasUpdate>();
  // A call from within a run, such as a layout handler using `UpdateNow`, returns at once without
  // doing anything.
  if (std::exchange(self.running_, true)) return;
  Guarded([&] { self.RunPhase(); });
  self.running_ = false;
}

std::span<const Ref<Canvas>> CanvasUpdate::canvases() { return Service<CanvasUpdate>().canvases_; }

long CanvasUpdate::meshesRebuilt() { return Service<CanvasUpdate>().meshesRebuilt_; }

void CanvasUpdate::Add(Canvas& canvas) { Service<CanvasUpdate>().canvases_.emplace_back(canvas); }

void CanvasUpdate::Remove(Canvas& canvas) { std::erase(Service<CanvasUpdate>().canvases_, &canvas); }

void CanvasUpdate::QueueMesh(Graphic& graphic) { Service<CanvasUpdate>().dirty_.emplace_back(graphic); }

// Nested canvases are left out, as their graphics are among the items of their root.
template <class Visit>
void CanvasUpdate::ForEachRoot(const Visit& visit) const {
  for (Canvas* canvas : canvases_) {
    if (canvas->isRootCanvas()) visit(*canvas);
  }
}

void CanvasUpdate::RunPhase() {
  for (Canvas* canvas : canvases_) canvas->FitToScreen();
  onLayout_();
  for (int attempt = 0;; ++attempt) {
    ForEachRoot([](Canvas& root) { root.content().FollowResolution(); });
    RebuildMeshes();
    GlyphAtlas* atlas = FindService<GlyphAtlas>();
    // True asks for another round, in which `FollowResolution` queues the glyph graphics again if
    // the atlas has a new generation. Batches wait until the rounds are over.
    if (!atlas || !atlas->MakeRoom(attempt)) break;
  }
  ForEachRoot([](Canvas& root) { root.content().RefreshBatches(); });
}

// What a rebuild marks dirty waits for the next frame.
void CanvasUpdate::RebuildMeshes() {
  // Rebuilding may call `QueueMesh`, and appending to the list being walked would invalidate the
  // loop.
  rebuilding_.swap(dirty_);
  for (Graphic* graphic : rebuilding_) {
    // The graphic may have gone since it was queued.
    if (!graphic) continue;
    Guarded([&] { graphic->RebuildMesh(); });
    ++meshesRebuilt_;
  }
  rebuilding_.clear();
}

void CanvasUpdate::Submit(DrawQueue& queue) const {
  const Camera* camera = queue.camera();
  ForEachRoot([&](Canvas& root) {
    // An overlay has no camera, so it matches only a queue without one; the layer matters only
    // where there is a camera.
    if (root.camera() != camera || (camera && !camera->Sees(root.gameObject().layer()))) return;
    root.content().batches().Submit(queue, root.transform().localToWorldMatrix());
  });
}

}  // namespace engine
