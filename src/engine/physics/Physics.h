#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Layers.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  static void Describe(meta::Class<RaycastHit>& c);
};

/// Queries over the enabled colliders, as they stand at the moment of the call. A layer mask has bit n set for each
/// layer n that is to be searched.
class Physics {
 public:
  static constexpr int kDefaultLayers = ~(1 << Layers::kIgnoreRaycast);

  /// The nearest hit. A collider in which the ray starts is not hit.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           int layerMask = kDefaultLayers);
  /// One hit for each collider in the way, the nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultLayers);
  /// The 2D collider that covers a point of the world's x-y plane; of several, the one with the lowest z.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultLayers);

  static void Describe(meta::Class<Physics>& c);
};

}  // namespace engine
