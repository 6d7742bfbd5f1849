/*
 * Turns a collider's settings and its object's transform into a world-space shape, built afresh on
 * each request so that it follows the object. Each subclass supplies MakeShape, and callers go
 * through shape(), which filters the result. Enabling puts the collider in the shared roster and
 * disabling takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Service.h"
#include "engine/physics/Triggers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::optional<Shape> Collider::shape() const {
  const std::optional<Shape> made = MakeShape();
  // An infinite size shows up in the upper corner of the bounds, so testing that corner drops the
  // shape.
  return made && BoundsOf(*made).max().IsFinite() ? made : std::nullopt;
}

Bounds Collider::bounds() const {
  const std::optional<Shape> current = shape();
  return current ? BoundsOf(*current) : Bounds(transform().position(), {});
}

void Collider::OnEnable() {
  seat_.Join(Service<Roster<Collider>>(), *this);
  // The result is dropped; the call is made only to ask for the service once a collider is
  // enabled.
  Service<Triggers>();
}

void Collider::OnDisable() { seat_.Leave(); }

std::optional<Shape> BoxCollider::MakeShape() const {
  const Transform& place = transform();
  // BoxShape takes half sizes, and Abs keeps them positive under mirroring: size 2 at scale -3
  // gives 3.
  return BoxShape{place.TransformPoint(center), Vector3::Abs(Vector3::Scale(size, place.lossyScale())) / 2,
                  place.rotation()};
}

std::optional<Shape> SphereCollider::MakeShape() const {
  const Vector3 scale = Vector3::Abs(transform().lossyScale());
  // Radius 0.5 under scale (1, -4, 2) becomes 0.5 * 4 = 2.
  return SphereShape{transform().TransformPoint(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

std::optional<Shape> MeshCollider::MakeShape() const {
  // The filter is looked up only while `sharedMesh` is unset; with neither, there is no shape.
  const MeshFilter* filter = sharedMesh ? nullptr : gameObject().FindComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh() : sharedMesh.get();
  if (mesh == nullptr) return std::nullopt;
  return MeshShape{mesh->vertices(), mesh->triangles(), mesh->bounds(), transform().localToWorldMatrix()};
}

void Collider::Describe(meta::Class<Collider, Component>& c) {
  c.Publish("Engine");
  c.Field<&Collider::isTrigger>("isTrigger", Saved | Script);
  c.Field<&Collider::onTriggerEnter>("onTriggerEnter", Script);
  c.Field<&Collider::onTriggerExit>("onTriggerExit", Script);
  c.Property<&Collider::bounds>("bounds");
}

void BoxCollider::Describe(meta::Class<BoxCollider, Collider>& c) {
  c.Publish("Engine");
  c.Field<&BoxCollider::center>("center", Saved | Script);
  c.Field<&BoxCollider::size>("size", Saved | Script);
}

void SphereCollider::Describe(meta::Class<SphereCollider, Collider>& c) {
  c.Publish("Engine");
  c.Field<&SphereCollider::center>("center", Saved | Script);
  c.Field<&SphereCollider::radius>("radius", Saved | Script);
}

void MeshCollider::Describe(meta::Class<MeshCollider, Collider>& c) {
  c.Publish("Engine");
  c.Field<&MeshCollider::sharedMesh>("sharedMesh", Saved | Script);
}

}  // namespace engine
