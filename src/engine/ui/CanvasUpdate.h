#pragma once

#include <span>
#include <vector>

#include "engine/meta/Event.h"
#include "engine/scene/FrameStep.h"

namespace engine {

class Canvas;
class DrawQueue;
class Graphic;
class RectTransform;

/// The frame's UI phase: root canvases fit the screen, layouts run, and dirty meshes and batches are made again.
class CanvasUpdate {
 public:
  CanvasUpdate();

  /// Raised when a rectangle's size, or the room that its content wants, has changed.
  static Event<RectTransform&>& onLayoutDirty();
  /// The layout pass: raised in every UI phase, after the canvases were fitted and before the meshes.
  static Event<>& onLayout();

  /// Runs the phase now, for code that needs sizes or meshes before the frame gets there. Within it, it does nothing.
  static void Run();

  /// The enabled canvases, in the order in which they were enabled. Do not call out while walking them.
  static std::span<const Ref<Canvas>> canvases();
  /// How many meshes have been rebuilt so far.
  static long meshesRebuilt();

 private:
  friend Canvas;
  friend Graphic;

  static void Add(Canvas& canvas);
  static void Remove(Canvas& canvas);
  static void QueueMesh(Graphic& graphic);

  template <class Visit>
  void ForEachRoot(const Visit& visit) const;
  void RunPhase();
  void RebuildMeshes();
  void Submit(DrawQueue& queue) const;

  Event<RectTransform&> onLayoutDirty_;
  Event<> onLayout_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Graphic>> dirty_;
  std::vector<Ref<Graphic>> rebuilding_;
  long meshesRebuilt_ = 0;
  bool running_ = false;
  FrameStep step_{Phase::UiMeshes, Run};
};

}  // namespace engine
