#pragma once

#include "engine/ui/Canvas.h"

namespace game {

/// Keeps the renderers of an effect sorted just above the canvas that holds it, each at its own offset. In its first
/// frame it also shrinks the effect's particles to suit a screen narrower than the design.
class SortingOrder : public engine::Component {
 public:
  /// How far above the canvas.
  int sortOrder = 1;

  /// Sorts against a canvas of that order.
  void ResetSortingOrder(int order);

  void OnEnable() override { FindCanvas(); }
  void Start() override;
  void Update() override;

  static void Describe(meta::Class<SortingOrder, Component>& c);

 protected:
  /// Takes the nearest canvas as its reference, and sorts against it.
  void FindCanvas();
  /// Where the search for that canvas begins.
  virtual const engine::SceneObject* SearchStart() const { return &gameObject(); }
  /// Adds to the order of everything that it sorts.
  virtual void Shift(std::int64_t by);

 private:
  void ScaleParticles();

  engine::Ref<engine::Canvas> rootCanvas;
  /// What has been added so far.
  std::int64_t sortingOrder = 0;
};

/// The same for the canvases on and under its object. It never measures against its own, whose order it changes.
class SortingCanvas : public SortingOrder {
 public:
  void Start() override { FindCanvas(); }

  static void Describe(meta::Class<SortingCanvas, SortingOrder>& c);

 private:
  const engine::SceneObject* SearchStart() const override;
  void Shift(std::int64_t by) override;
};

}  // namespace game
