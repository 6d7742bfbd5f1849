/*
 * Makes the colliders, the ray and point queries and their hit type known to meta.
 */
#include "engine/Register.h"

#include "engine/physics/Physics.h"

namespace engine {

void RegisterPhysics() {
  meta::Register<BoxCollider, MeshCollider, SphereCollider>();
  meta::Register<BoxCollider2D, CircleCollider2D, PolygonCollider2D>();
  meta::Register<Physics, RaycastHit>();
}

}  // namespace engine
