/*
 * Computes bounds, ray hits and overlaps for the three kinds of shape. The public functions at the
 * end unpack the variants and pick an overload by kind, so a new kind needs its own Enclose and
 * Enter and a way through Meet. Boxes and meshes take a ray in their own space, yet distances come
 * back in world units. Overlaps compare bounds first and then work in world space, where a mesh is
 * taken apart into triangles. Nothing is kept between calls.
 */
#include "engine/physics/Shape.h"

#include <array>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

namespace engine {
namespace {

struct Triangle {
  std::array<Vector3, 3> corners;

  // The index wraps: Edge(2) runs from corner 2 back to corner 0.
  Vector3 Edge(std::size_t from) const { return corners[(from + 1) % 3] - corners[from]; }
  /// Towards the front, and not of length 1.
  Vector3 Normal() const { return Vector3::Cross(Edge(0), Edge(1)); }
};

/// Unlike `normalized`, this keeps the direction of a very short vector, such as a small triangle's normal.
Vector3 DirectionOf(Vector3 v) {
  const float length = v.magnitude();
  return length > 0 ? v / length : Vector3();
}

/// Stops at the first triangle, in the mesh's own space, for which `test` holds.
bool AnyTriangle(const MeshShape& mesh, auto test) {
  // Goes by whole triples and leaves out an incomplete one at the end: 7 indices make two
  // triangles. Each index must lie within `vertices`.
  for (std::size_t first = 0; first + 3 <= mesh.triangles.size(); first += 3) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.triangles[first + i]]; };
    if (test(Triangle{{corner(0), corner(1), corner(2)}})) return true;
  }
  return false;
}

// Bounds.

Bounds Enclose(const SphereShape& sphere) { return {sphere.center, Vector3::one() * sphere.radius * 2}; }

Bounds Enclose(const BoxShape& box) {
  return Bounds({}, box.extents * 2).Transformed(Matrix4::TRS(box.center, box.rotation, Vector3::one()));
}

// Starts from the stored local bounds instead of walking the vertices, so a rotated mesh may get a
// larger box than it needs.
Bounds Enclose(const MeshShape& mesh) { return mesh.localBounds.Transformed(mesh.localToWorld); }

Bounds Enclose(const Triangle& triangle) {
  const auto& [a, b, c] = triangle.corners;
  return Bounds::MinMax(Vector3::Min(a, Vector3::Min(b, c)), Vector3::Max(a, Vector3::Max(b, c)));
}

// Rays.

glm::dvec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }

// Needs a direction of length 1. With radius 5, a centre 10 along the ray and 3 beside it, the
// half chord squared is 25 - 9 = 16, and the ray enters at 10 - 4 = 6.
std::optional<ShapeHit> Enter(const SphereShape& sphere, const Ray& ray) {
  const float nearest = Vector3::Dot(sphere.center - ray.origin, ray.direction);
  const float halfChordSquared = sphere.radius * sphere.radius - (ray.GetPoint(nearest) - sphere.center).sqrMagnitude();
  if (halfChordSquared < 0) return std::nullopt;
  const float distance = nearest - std::sqrt(halfChordSquared);
  // Negative when the ray starts inside or the sphere lies behind it. Written this way round, the
  // test turns NaN away too.
  if (!(distance >= 0)) return std::nullopt;
  return ShapeHit{distance, DirectionOf(ray.GetPoint(distance) - sphere.center)};
}

// Turns the ray into the box's axes, where the box is a plain Bounds around the origin. A rotation
// keeps lengths, so the distance holds in the world as it is.
std::optional<ShapeHit> Enter(const BoxShape& box, const Ray& ray) {
  const Quaternion toLocal = Quaternion::Inverse(box.rotation);
  const Ray local(toLocal * (ray.origin - box.center), toLocal * ray.direction);
  const std::optional<float> distance = Bounds({}, box.extents * 2).Raycast(local);
  if (!distance || *distance < 0) return std::nullopt;

  // How far the hit point lies inside each pair of faces; the smallest marks the face that was
  // hit. With extents (1, 2, 3) and a hit at (-1, 0.5, 0) the depths are (0, 1.5, 3), so it is an
  // x face, and a ray going towards +x gets the normal (-1, 0, 0).
  const Vector3 depth = box.extents - Vector3::Abs(local.GetPoint(*distance));
  const int face = depth.x <= std::min(depth.y, depth.z) ? 0 : (depth.y <= depth.z ? 1 : 2);
  Vector3 normal;
  normal[face] = -Sign(local.direction[face]);
  return ShapeHit{*distance, box.rotation * normal};
}

std::optional<float> DistanceTo(const Triangle& triangle, const Ray& ray) {
  // Only a normal that points against the ray shows the front. Zero means edge-on, or a triangle
  // without area.
  if (Vector3::Dot(triangle.Normal(), ray.direction) >= 0) return std::nullopt;

  // Grown by a hair, or rounding would let a ray slip through the seam between two triangles.
  constexpr double kGrowth = 1e-7;
  const glm::dvec3 middle =
      (ToGlm(triangle.corners[0]) + ToGlm(triangle.corners[1]) + ToGlm(triangle.corners[2])) / 3.0;
  // A factor above 1 carries `mix` past the corner, away from the middle. This is done in double
  // because a float can hardly hold so small a growth.
  const auto corner = [&](std::size_t i) { return glm::mix(middle, ToGlm(triangle.corners[i]), 1 + kGrowth); };
  glm::dvec2 weights;
  double distance = 0;
  const bool hit = glm::intersectRayTriangle(ToGlm(ray.origin), ToGlm(ray.direction), corner(0), corner(1), corner(2),
                                             weights, distance);
  return hit && distance >= 0 ? std::optional(static_cast<float>(distance)) : std::nullopt;
}

std::optional<ShapeHit> Enter(const MeshShape& mesh, const Ray& ray) {
  // The direction keeps the length that the transformation gives it, so that distances remain those of the world.
  const Matrix4 toLocal = mesh.localToWorld.inverse();
  Ray local;
  local.origin = toLocal.MultiplyPoint3x4(ray.origin);
  // For a mesh scaled by 2, a direction of length 1 becomes 0.5 long. A face 10 away in the world
  // is 5 away here, and 5 / 0.5 gives 10 again.
  local.direction = toLocal.MultiplyVector(ray.direction);
  if (!mesh.localBounds.Raycast(local)) return std::nullopt;

  std::optional<ShapeHit> nearest;
  // Returning false keeps the walk going to the end, as a later triangle may be nearer. Of equal
  // distances the first one stays.
  AnyTriangle(mesh, [&](const Triangle& triangle) {
    const std::optional<float> distance = DistanceTo(triangle, local);
    if (distance && (!nearest || *distance < nearest->distance)) nearest = ShapeHit{*distance, triangle.Normal()};
    return false;
  });
  // The transposed inverse keeps a normal perpendicular to its surface under uneven scale. Its
  // length is set to 1 only here, once the nearest triangle is known.
  if (nearest) nearest->normal = DirectionOf(toLocal.transpose().MultiplyVector(nearest->normal));
  return nearest;
}

// Overlaps.

Vector3 ClosestPoint(const SphereShape& sphere, Vector3 point) {
  return Vector3::MoveTowards(sphere.center, point, sphere.radius);
}

Vector3 ClosestPoint(const BoxShape& box, Vector3 point) {
  const Vector3 local = Quaternion::Inverse(box.rotation) * (point - box.center);
  return box.center + box.rotation * Bounds({}, box.extents * 2).ClosestPoint(local);
}

// Drops the point onto the face if it lies over the inside of all three edges, and otherwise takes
// the nearest point of the rim. For corners (0, 0, 0), (4, 0, 0), (0, 4, 0), the point (1, 1, 5)
// gives (1, 1, 0), while (2, -3, 0) is outside the first edge and gives (2, 0, 0).
Vector3 ClosestPoint(const Triangle& triangle, Vector3 point) {
  const Vector3 normal = DirectionOf(triangle.Normal());
  bool aboveFace = true;
  Vector3 onRim = triangle.corners[0];
  for (std::size_t i = 0; i < 3; ++i) {
    const Vector3 edge = triangle.Edge(i);
    const Vector3 offset = point - triangle.corners[i];
    aboveFace = aboveFace && Vector3::Dot(Vector3::Cross(edge, offset), normal) > 0;
    const Vector3 onEdge = triangle.corners[i] + edge * Clamp01(Vector3::Dot(offset, edge) / edge.sqrMagnitude());
    if (Vector3::Distance(onEdge, point) < Vector3::Distance(onRim, point)) onRim = onEdge;
  }
  return aboveFace ? point - normal * Vector3::Dot(point - triangle.corners[0], normal) : onRim;
}

/// The stretch of an axis that a shape covers.
struct Interval {
  float low;
  float high;
};

// The reach is the sum of the extents, each weighted by how far the axis runs along that side.
// Extents (1, 2, 3) reach 1 along x, but 2 once the box is turned a quarter around z.
Interval Project(const BoxShape& box, Vector3 axis) {
  const float middle = Vector3::Dot(box.center, axis);
  const float reach = Vector3::Dot(box.extents, Vector3::Abs(Quaternion::Inverse(box.rotation) * axis));
  return {middle - reach, middle + reach};
}

Interval Project(const Triangle& triangle, Vector3 axis) {
  const auto along = [&](std::size_t i) { return Vector3::Dot(triangle.corners[i], axis); };
  return {std::min({along(0), along(1), along(2)}), std::max({along(0), along(1), along(2)})};
}

std::array<Vector3, 3> EdgeDirections(const BoxShape& box) {
  return {box.rotation * Vector3::right(), box.rotation * Vector3::up(), box.rotation * Vector3::forward()};
}

/// With the normal, as if it were a flat prism: two triangles in one plane can only be told apart by its sides.
std::array<Vector3, 4> EdgeDirections(const Triangle& triangle) {
  return {triangle.Edge(0), triangle.Edge(1), triangle.Edge(2), triangle.Normal()};
}

template <typename S>
concept Polytope = requires(S shape) {
  EdgeDirections(shape);
};

/// Two convex polytopes are apart exactly when an axis across two of their edges separates them.
bool Touch(const Polytope auto& a, const Polytope auto& b) {
  const auto separated = [&](const auto& edges, const auto& otherEdges) {
    for (const Vector3 edge : edges) {
      for (const Vector3 other : otherEdges) {
        // An edge crossed with itself gives a zero axis, on which both intervals are 0 to 0 and
        // nothing is separated. The axis needs no unit length, as both projections are scaled
        // alike.
        const Vector3 axis = Vector3::Cross(edge, other);
        const Interval ofA = Project(a, axis);
        const Interval ofB = Project(b, axis);
        // Strict, so shapes that just touch count as meeting.
        if (ofA.high < ofB.low || ofB.high < ofA.low) return true;
      }
    }
    return false;
  };
  const auto edgesOfA = EdgeDirections(a);
  const auto edgesOfB = EdgeDirections(b);
  // A shape's own edges crossed with each other give its face normals; edges of one crossed with
  // those of the other cover contact of edge against edge.
  return !separated(edgesOfA, edgesOfA) && !separated(edgesOfB, edgesOfB) && !separated(edgesOfA, edgesOfB);
}

// Each pair of kinds ends in one of the first three branches; the last swaps the arguments to get
// there. Two meshes pass the first branch twice, once for each, and arrive at Touch with two
// triangles. Since a mesh is only its surface, a shape wholly enclosed by one does not meet it.
template <typename A, typename B>
bool Meet(const A& a, const B& b) {
  if constexpr (std::is_same_v<A, MeshShape>) {
    const Bounds around = Enclose(b);
    return AnyTriangle(a, [&](Triangle triangle) {
      for (Vector3& corner : triangle.corners) corner = a.localToWorld.MultiplyPoint3x4(corner);
      return Enclose(triangle).Intersects(around) && Meet(triangle, b);
    });
  } else if constexpr (std::is_same_v<A, SphereShape> && !std::is_same_v<B, MeshShape>) {
    return Vector3::Distance(ClosestPoint(b, a.center), a.center) <= a.radius;
  } else if constexpr (Polytope<A> && Polytope<B>) {
    return Touch(a, b);
  } else {
    return Meet(b, a);
  }
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
  return std::visit([](const auto& known) { return Enclose(known); }, shape);
}

std::optional<ShapeHit> Intersect(const Shape& shape, const Ray& ray) {
  if (ray.direction == Vector3::zero()) return std::nullopt;
  return std::visit([&](const auto& known) { return Enter(known, ray); }, shape);
}

// The bounds are compared first because they are cheap, while Meet may have to walk every triangle
// of a mesh.
bool Overlap(const Shape& a, const Shape& b) {
  return std::visit([](const auto& p, const auto& q) { return Enclose(p).Intersects(Enclose(q)) && Meet(p, q); }, a, b);
}

}  // namespace engine
