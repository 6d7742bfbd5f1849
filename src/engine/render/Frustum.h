#pragma once

#include <array>

#include "engine/math/Geometry.h"

namespace engine {

/// The part of the world that a view and projection show.
class Frustum {
 public:
  explicit Frustum(const Matrix4& viewProjection) {
    for (int side = 0; side < kSides; ++side) {
      const Vector4 plane = viewProjection.GetRow(3) + viewProjection.GetRow(side / 2) * (side % 2 == 0 ? 1 : -1);
      planes_[side] = {Vector3(plane), Vector3::Abs(Vector3(plane)), plane.w};
    }
  }

  /// False only for a box that lies wholly outside, or is not made of numbers.
  bool MaySee(const Bounds& box) const {
    for (const Side& side : planes_) {
      const float reach = Vector3::Dot(side.normal, box.center) + Vector3::Dot(side.absolute, box.extents);
      if (!(reach + side.offset >= 0)) return false;
    }
    return true;
  }

 private:
  static constexpr int kSides = 6;

  struct Side {
    Vector3 normal;
    Vector3 absolute;
    float offset;
  };
  std::array<Side, kSides> planes_;
};

}  // namespace engine
