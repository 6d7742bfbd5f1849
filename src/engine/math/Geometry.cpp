/*
 * Casts rays against planes and boxes along the axes, tests boxes for overlap, and publishes the
 * three types to the meta system. Both casts return a distance to hand to Ray::GetPoint for the
 * point itself. Bounds::Contains goes through Intersects with a box of no size, so both treat
 * faces alike.
 */
#include "engine/math/Geometry.h"

#include "engine/math/DescribeValue.h"

namespace engine {

std::optional<float> Plane::Raycast(const Ray& ray) const {
  constexpr float kParallel = 1e-7F;
  // How fast the ray closes in from the side the normal points to, negative from the other side.
  // From 5 below an upward plane, going up, it is -1, and -5 / -1 still gives 5.
  const float approach = -Vector3::Dot(normal, ray.direction);
  if (std::abs(approach) < kParallel) return std::nullopt;
  const float along = GetDistanceToPoint(ray.origin) / approach;
  return along >= 0 ? std::optional(along) : std::nullopt;
}

bool Bounds::Intersects(const Bounds& other) const {
  // Per axis, the space left between the facing sides. Touching boxes give 0 and count as meeting;
  // a NaN fails the comparisons and counts as apart.
  const Vector3 gap = Vector3::Abs(center - other.center) - extents - other.extents;
  return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
  const Vector3 toCenter = center - ray.origin;
  if (!toCenter.IsFinite() || !ray.direction.IsFinite() || !extents.IsFinite()) return std::nullopt;
  float enter = -kInfinity;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = ray.direction[axis];
    // A ray that runs along this pair of faces never crosses them, and dividing by 0 could give
    // NaN. It misses if it starts outside the pair; otherwise the other axes decide.
    if (speed == 0) {
      if (std::abs(toCenter[axis]) > extents[axis]) return std::nullopt;
      continue;
    }
    // Carrying the sign of the speed makes minus the near face and plus the far one. With the
    // centre at -5, extent 1 and speed -1, the ray enters at 4 and leaves at 6.
    const float reach = extents[axis] * Sign(speed);
    enter = std::max(enter, (toCenter[axis] - reach) / speed);
    leave = std::min(leave, (toCenter[axis] + reach) / speed);
  }
  return enter <= leave && leave >= 0 ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Vector3 reach;
  // The absolute value adds up how far each half axis spreads, whichever way it turns. A box of
  // extents 1 turned 45 degrees about z reaches about 1.41 along x and y.
  for (int axis = 0; axis < 3; ++axis) reach += Vector3::Abs(Vector3(matrix.GetColumn(axis)) * extents[axis]);
  // The constructor takes the full size and halves it, hence the doubling.
  return {matrix.MultiplyPoint3x4(center), reach * 2};
}

void Ray::Describe(meta::Class<Ray>& c) {
  DescribeValue(c);
  c.Constructor<Vector3, Vector3>();
  c.Field<&Ray::origin>("origin", Saved | Script);
  // A property rather than a field, so that a written direction is normalized as in the
  // constructor and distances keep their unit.
  c.Property(
      "direction", Saved | Script, [](const Ray& ray) { return ray.direction; },
      [](Ray& ray, Vector3 towards) { ray.direction = towards.normalized(); });
  c.Method<&Ray::GetPoint>("GetPoint");
}

void Plane::Describe(meta::Class<Plane>& c) {
  DescribeValue(c);
  c.Constructor<Vector3, float>();
  c.Constructor<Vector3, Vector3>();
  c.Field<&Plane::normal>("normal", Saved | Script);
  c.Field<&Plane::distance>("distance", Saved | Script);
  c.Method<&Plane::GetDistanceToPoint>("GetDistanceToPoint");
  c.Method<&Plane::Raycast>("Raycast");
}

void Bounds::Describe(meta::Class<Bounds>& c) {
  DescribeValue(c);
  c.Constructor<Vector3, Vector3>();
  c.Field<&Bounds::center>("center", Saved | Script);
  c.Field<&Bounds::extents>("extents", Saved | Script);
  c.Property<&Bounds::size>("size");
  c.Property<&Bounds::min>("min");
  c.Property<&Bounds::max>("max");
  c.Method<&Bounds::Contains>("Contains");
  c.Method<&Bounds::Intersects>("Intersects");
  c.Method<&Bounds::ClosestPoint>("ClosestPoint");
  c.Method<&Bounds::Raycast>("Raycast");
  c.Method<&Bounds::Encapsulate>("Encapsulate");
}

}  // namespace engine
