#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A camera as the geometry that turns towards it sees it.
class Viewpoint {
 public:
  explicit Viewpoint(const Camera& camera);

  /// The direction, of length 1, that lies across both `heading` and the line of sight to `point`.
  Vector3 Across(Vector3 point, Vector3 heading) const;

 private:
  Vector3 position_;
  Vector3 forward_;
  bool orthographic_;
};

/// Gathers the box around points that each have some room around them.
class BoundsOfBalls {
 public:
  void Add(Vector3 center, float radius) {
    low_ = Vector3::Min(low_, center - Vector3::one() * radius);
    high_ = Vector3::Max(high_, center + Vector3::one() * radius);
  }
  /// The box; just `point` when nothing was added.
  Bounds Or(Vector3 point) const { return low_.x <= high_.x ? Bounds::MinMax(low_, high_) : Bounds(point, {}); }

 private:
  Vector3 low_ = Vector3::one() * kInfinity;
  Vector3 high_ = -low_;
};

/// Base of the renderers that draw a band through points, turned towards the camera. Width and colour go evenly from
/// its start to its end, and the texture runs along it from left to right.
class Ribbon : public Renderer {
 public:
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();

  Bounds bounds() const override;
  void Submit(DrawQueue& queue) override;

  static void Describe(meta::Class<Ribbon, Renderer>& c);

 protected:
  /// Appends its points in world space, from the start to the end.
  virtual void Trace(std::vector<Vector3>& points) const = 0;

  Material& defaultMaterial() const override;

 private:
  /// The traced points without those that are unusable or repeat their neighbour.
  const std::vector<Vector3>& Path() const;

  mutable std::vector<Vector3> path_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
