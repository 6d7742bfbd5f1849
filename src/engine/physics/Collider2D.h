#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

/// An area in its object's x-y plane, seen along the world's z axis, that point queries find while it is enabled.
class Collider2D : public Component {
 public:
  /// Of the area from the object's origin.
  Vector2 offset;

  /// Whether the area covers a point of the world's x-y plane.
  bool OverlapPoint(Vector2 point) const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(meta::Class<Collider2D, Component>& c);

 private:
  /// The point is in the object's space, measured from `offset`.
  virtual bool Covers(Vector2 point) const = 0;

  Roster<Collider2D>::Seat seat_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size = Vector2::one();

  static void Describe(meta::Class<BoxCollider2D, Collider2D>& c);

 private:
  bool Covers(Vector2 point) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5F;

  static void Describe(meta::Class<CircleCollider2D, Collider2D>& c);

 private:
  bool Covers(Vector2 point) const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  /// The outline, in either direction; it need not be convex.
  std::vector<Vector2> points;

  static void Describe(meta::Class<PolygonCollider2D, Collider2D>& c);

 private:
  bool Covers(Vector2 point) const override;
};

}  // namespace engine
