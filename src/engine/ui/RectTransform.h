#pragma once

#include <array>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera;
class Canvas;

/// A transform with a rectangle, which hangs by its anchors in the rectangle of its parent.
/// Everything here is always up to date. Setters throw for numbers that are not finite.
class RectTransform : public Transform {
 public:
  /// The transform of an object if it is a rectangle, otherwise null.
  static RectTransform* Of(const SceneObject& object);

  /// As fractions of the parent's rectangle.
  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 anchor);
  /// The transform's origin, as fractions of the own rectangle.
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 pivot);
  /// Where the pivot lies, from the same fractions of the area between the anchors.
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vector2 position);
  Vector3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vector3 position);
  /// How much larger the rectangle is than the area between the anchors.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 delta);
  /// From the lower left anchor to the lower left corner. Setting it leaves the other corner where it is.
  Vector2 offsetMin() const;
  void setOffsetMin(Vector2 offset);
  /// From the upper right anchor to the upper right corner.
  Vector2 offsetMax() const;
  void setOffsetMax(Vector2 offset);

  /// In the transform's own space.
  Rect rect() const { return rect_; }
  /// Gives the rectangle this width (axis 0) or height (axis 1), whatever its anchors.
  void SetSize(int axis, float size);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;

  /// The point of the rectangle's plane under a screen point; none when the camera sees the plane edge-on.
  /// `camera` is that of the canvas, and null for an overlay.
  std::optional<Vector3> ScreenPointToWorld(Vector2 screenPoint, const Camera* camera) const;
  std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint, const Camera* camera) const;
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
  static Vector2 WorldToScreenPoint(Vector3 point, const Camera* camera);

  static void Describe(meta::Class<RectTransform, Transform>& c);

 protected:
  void OnLocalPositionSet() override;
  void OnAttached(bool keptPlace) override;
  void OnMoved() override;
  void OnChildrenChanged() override;

 private:
  friend class CanvasContent;
  friend class Graphic;

  void Change(Vector2& field, Vector2 value);
  void Reshape(Vector2 offsetMin, Vector2 offsetMax);
  /// Derives the place and the rectangle, here and below.
  void Resolve();
  Rect ParentRect() const;
  /// The point of the parent's space that the anchored position is measured from.
  Vector2 AnchorPoint(Rect parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Rect rect_{-50, -50, 100, 100};
  Ref<Canvas> drawnBy_;  ///< The root canvas that last found a graphic or a mask here.
};

}  // namespace engine
