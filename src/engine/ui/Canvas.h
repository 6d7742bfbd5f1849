#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// Draws the graphics on and below its object, parents before their children.
///
/// A root canvas, one without another above it, fits its rectangle to the screen: over everything else, with the
/// screen's pixels as its world, or in front of its camera. A nested canvas may sort its part of the tree by itself.
class Canvas : public UiComponent {
 public:
  /// The camera of the root canvas; null for an overlay.
  Camera* camera() const;
  void setCamera(Camera* camera);
  /// How far in front of the camera a root canvas stands.
  float planeDistance = 100;

  /// Higher orders draw later, on one scale with those of renderers.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order);
  /// Whether a nested canvas uses its own order. It then also leaves the masks above it.
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool on);
  /// The order that it draws with: its own, or that of the canvas above.
  int effectiveSortingOrder() const;

  bool isRootCanvas() const;
  Canvas& rootCanvas() const;
  /// The pixels that one unit covers.
  float scaleFactor() const;

  /// Gives a root canvas its size and place, as each frame does. One that has become nested gets back its own.
  void FitToScreen();
  /// Used only while it is a root.
  CanvasContent& content() { return content_; }

  static void Describe(meta::Class<Canvas, UiComponent>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { SetCanvasDirty(); }
  void OnParentChanged() override;

 private:
  /// The values of the rectangle that fitting overwrites.
  struct Shape {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  Canvas* canvasAbove() const;
  void Cover(Vector2 pixels);
  void Release();

  Ref<Camera> camera_;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  std::optional<Shape> ownShape_;  ///< Kept while it is fitted.
  CanvasContent content_{*this};
};

}  // namespace engine
