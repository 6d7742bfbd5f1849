#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "engine/math/Geometry.h"

namespace engine {

struct SphereShape {
  Vector3 center;
  float radius = 0;
};

struct BoxShape {
  Vector3 center;
  /// Half the size along the box's own axes, none negative.
  Vector3 extents;
  Quaternion rotation;
};

/// A surface without a volume. It views the arrays of a mesh, and so must not be kept.
struct MeshShape {
  std::span<const Vector3> vertices;
  /// Three indices into `vertices` each, clockwise when seen from the front.
  std::span<const int> triangles;
  Bounds localBounds;
  Matrix4 localToWorld;
};

/// The space that a collider takes up in the world at one moment.
using Shape = std::variant<SphereShape, BoxShape, MeshShape>;

struct ShapeHit {
  float distance = 0;
  Vector3 normal;
};

Bounds BoundsOf(const Shape& shape);

/// Where the ray first enters the shape. One that starts inside, or meets only the back of a mesh, does not.
std::optional<ShapeHit> Intersect(const Shape& shape, const Ray& ray);

/// Whether the two share a point.
bool Overlap(const Shape& a, const Shape& b);

}  // namespace engine
