#pragma once

#include <optional>

#include "engine/meta/Event.h"
#include "engine/physics/Shape.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Gives its object a shape that rays hit and triggers notice, for as long as it is enabled. Nothing is simulated.
class Collider : public Component {
 public:
  /// A trigger reports the colliders that come to overlap it and that leave it. Rays hit it like any other.
  bool isTrigger = false;
  /// Both are raised with the other collider, on each of the two, in the fixed step.
  Event<Collider&> onTriggerEnter;
  Event<Collider&> onTriggerExit;

  /// The shape as the object now stands; none without a mesh, or when a size is not finite.
  std::optional<Shape> shape() const;
  /// The box in the world around the shape.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(meta::Class<Collider, Component>& c);

 private:
  virtual std::optional<Shape> MakeShape() const = 0;

  Roster<Collider>::Seat seat_;
};

/// For components that want to know when a collider of their object meets another, one of the two being a trigger.
/// Contacts are found in the fixed step. Disabling a collider ends its contacts; destroying one ends them unannounced.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();

  static void Describe(meta::Class<BoxCollider, Collider>& c);

 private:
  std::optional<Shape> MakeShape() const override;
};

/// Stays a sphere under uneven scale, and grows with the largest factor.
class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5F;

  static void Describe(meta::Class<SphereCollider, Collider>& c);

 private:
  std::optional<Shape> MakeShape() const override;
};

/// The surface of a mesh: rays hit the front of its triangles, and what lies wholly within it does not touch it.
class MeshCollider : public Collider {
 public:
  /// While unset, the mesh of the object's `MeshFilter` serves.
  AssetRef<Mesh> sharedMesh;

  static void Describe(meta::Class<MeshCollider, Collider>& c);

 private:
  std::optional<Shape> MakeShape() const override;
};

}  // namespace engine
