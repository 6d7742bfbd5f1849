#pragma once

#include <optional>

#include "engine/math/Matrix4.h"
#include "engine/math/Vector.h"

namespace engine {

/// A half-line. Distances along it count in lengths of `direction`, which the constructor makes 1.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  friend constexpr bool operator==(const Ray&, const Ray&) = default;

  static void Describe(meta::Class<Ray>& c);
};

/// The points p for which `Dot(normal, p) + distance` is zero.
struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0;

  constexpr Plane() = default;
  Plane(Vector3 facing, float offset) : normal(facing.normalized()), distance(offset) {}
  Plane(Vector3 facing, Vector3 point) : normal(facing.normalized()), distance(-Vector3::Dot(normal, point)) {}

  /// Positive on the side that the normal points to.
  constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  /// How far along the ray the plane lies, from either side; nothing when it is parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const;
  friend constexpr bool operator==(const Plane&, const Plane&) = default;

  static void Describe(meta::Class<Plane>& c);
};

/// A box along the axes. Its faces count as inside.
struct Bounds {
  Vector3 center;
  /// Half the size.
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 middle, Vector3 fullSize) : center(middle), extents(fullSize / 2) {}
  static constexpr Bounds MinMax(Vector3 low, Vector3 high) { return {(low + high) / 2, high - low}; }

  constexpr Vector3 size() const { return extents * 2; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  bool Contains(Vector3 point) const { return Intersects(Bounds(point, {})); }
  bool Intersects(const Bounds& other) const;
  constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(min(), Vector3::Min(max(), point)); }
  /// How far along the ray it enters the box: negative when it starts inside, nothing when it misses.
  std::optional<float> Raycast(const Ray& ray) const;

  /// Grows just enough to hold the point.
  constexpr void Encapsulate(Vector3 point) { *this = MinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
  /// The smallest box along the axes that holds this one after the transformation.
  Bounds Transformed(const Matrix4& matrix) const;
  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;

  static void Describe(meta::Class<Bounds>& c);
};

}  // namespace engine
