/*
 * Answers ray and point queries by going through the rosters of enabled colliders, with no spatial
 * index, so the cost grows with their number. Both kinds of query filter by layer before doing any
 * geometry. Scripts reach the same functions through wrappers that fill in omitted arguments.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

bool InLayers(const Component& collider, int layerMask) {
  return Layers::InMask(collider.gameObject().layer(), layerMask);
}

template <auto Cast>
auto CastForScript(const Ray& ray, std::optional<float> maxDistance, std::optional<int> layerMask) {
  // Default arguments are lost when a function is used as a template argument, so they are
  // supplied again here. The deduced return type lets one wrapper serve both casts.
  return Cast(ray, maxDistance.value_or(kInfinity), layerMask.value_or(Physics::kDefaultLayers));
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  // Finds and sorts every hit, so this costs as much as RaycastAll; the front one is the nearest.
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  Service<Roster<Collider>>().ForEach([&](Collider& collider) {
    if (!InLayers(collider, layerMask)) return;
    const std::optional<Shape> shape = collider.shape();
    const std::optional<ShapeHit> hit = shape ? Intersect(*shape, ray) : std::nullopt;
    // The limit is inclusive, and a collider adds at most one hit.
    if (hit && hit->distance <= maxDistance)
      hits.push_back({collider, ray.GetPoint(hit->distance), hit->normal, hit->distance});
  });
  // A stable sort leaves hits at equal distance in roster order, so Raycast too picks the earlier
  // one.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

Collider2D* Physics::OverlapPoint(Vector2 point, int layerMask) {
  Collider2D* front = nullptr;
  Service<Roster<Collider2D>>().ForEach([&](Collider2D& collider) {
    if (!InLayers(collider, layerMask) || !collider.OverlapPoint(point)) return;
    // The smallest z is in front. The strict comparison keeps the first on a tie: of z 5, 2 and 2,
    // the second collider is returned.
    if (front == nullptr || collider.transform().position().z < front->transform().position().z) front = &collider;
  });
  return front;
}

void RaycastHit::Describe(meta::Class<RaycastHit>& c) {
  c.Publish("Engine");
  c.Field<&RaycastHit::collider>("collider", Script | ReadOnly);
  c.Field<&RaycastHit::point>("point", Script | ReadOnly);
  c.Field<&RaycastHit::normal>("normal", Script | ReadOnly);
  c.Field<&RaycastHit::distance>("distance", Script | ReadOnly);
}

void Physics::Describe(meta::Class<Physics>& c) {
  c.Publish("Engine");
  c.Constant("DefaultLayers", kDefaultLayers);
  c.Static<&CastForScript<&Raycast>>("Raycast");
  c.Static<&CastForScript<&RaycastAll>>("RaycastAll");
  c.Static("OverlapPoint", [](Vector2 point, std::optional<int> layerMask) {
    return OverlapPoint(point, layerMask.value_or(kDefaultLayers));
  });
}

}  // namespace engine
