/*
 * Answers whether a flat area covers a world point. OverlapPoint carries the point into the
 * object's own plane and subtracts the offset, and the subclass's Covers then tests it against a
 * plain outline. Scale and rotation are thus dealt with once, before any Covers runs.
 */
#include "engine/physics/Collider2D.h"

#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/scene/Transform.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 point) const {
  // Solved in the plane: flat objects often have a z scale of 0, and then their matrix has no inverse.
  const Matrix4 toWorld = transform().localToWorldMatrix();
  const Vector2 xAxis(toWorld.GetColumn(0));
  const Vector2 yAxis(toWorld.GetColumn(1));
  const Vector2 fromOrigin = point - Vector2(toWorld.GetColumn(3));
  const float area = Vector2::Cross(xAxis, yAxis);
  // The axes are parallel or zero when the plane is seen edge-on or scaled flat; nothing is
  // covered, and the division below is avoided.
  if (area == 0) return false;
  // Solves fromOrigin = x * xAxis + y * yAxis. With axes (2, 0) and (0, 4) and fromOrigin (2, 2),
  // area is 8 and the result is (8, 4) / 8 = (1, 0.5). Mirroring flips both signs, which cancel.
  return Covers(Vector2(Vector2::Cross(fromOrigin, yAxis), Vector2::Cross(xAxis, fromOrigin)) / area - offset);
}

void Collider2D::OnEnable() { seat_.Join(Service<Roster<Collider2D>>(), *this); }

void Collider2D::OnDisable() { seat_.Leave(); }

bool BoxCollider2D::Covers(Vector2 point) const {
  return std::abs(point.x) <= size.x / 2 && std::abs(point.y) <= size.y / 2;
}

// Measured before scaling, so uneven scale makes the circle an ellipse in the world.
bool CircleCollider2D::Covers(Vector2 point) const { return point.magnitude() <= radius; }

bool PolygonCollider2D::Covers(Vector2 point) const {
  // A line from an inner point to the right crosses the outline an odd number of times.
  bool inside = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i];
    const Vector2 b = points[(i + 1) % points.size()];
    // A corner level with the point counts as below, so two edges meeting there are not both
    // counted when the outline passes through. The first test also rules out level edges, for
    // which InverseLerp would have no height to divide by.
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y)))
      inside = !inside;
  }
  return inside;
}

void Collider2D::Describe(meta::Class<Collider2D, Component>& c) {
  c.Publish("Engine");
  c.Field<&Collider2D::offset>("offset", Saved | Script);
  c.Method<&Collider2D::OverlapPoint>("OverlapPoint");
}

void BoxCollider2D::Describe(meta::Class<BoxCollider2D, Collider2D>& c) {
  c.Publish("Engine");
  c.Field<&BoxCollider2D::size>("size", Saved | Script);
}

void CircleCollider2D::Describe(meta::Class<CircleCollider2D, Collider2D>& c) {
  c.Publish("Engine");
  c.Field<&CircleCollider2D::radius>("radius", Saved | Script);
}

void PolygonCollider2D::Describe(meta::Class<PolygonCollider2D, Collider2D>& c) {
  c.Publish("Engine");
  c.Field<&PolygonCollider2D::points>("points", Saved | Script);
}

}  // namespace engine
