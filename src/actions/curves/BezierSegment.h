#pragma once

#include "core/EngineNames.h"

namespace game {

/// A cubic Bézier curve.
struct BezierSegment {
  static constexpr float kDefaultControlScale = 0.6F;

  Vector3 start;
  Vector3 control1;
  Vector3 control2;
  Vector3 end;

  /// The piece from `start` to `end` of a smooth path that also passes the two neighbours. At an end of the path, a
  /// point is its own neighbour.
  static BezierSegment Through(Vector3 before, Vector3 start, Vector3 end, Vector3 after);
  /// How far `Through` sets the control points out, for all paths and events at once.
  static float& controlScale();

  /// `t` runs from 0 at the start to 1 at the end.
  Vector3 At(float t) const { return Blend(start, control1, control2, end, t); }

  template <class T>
  static T Blend(T a, T b, T c, T d, float t) {
    const float rest = 1 - t;
    return a * (rest * rest * rest) + b * (3 * rest * rest * t) + c * (3 * rest * t * t) + d * (t * t * t);
  }
};

}  // namespace game
