#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/EngineNames.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// A cubic curve from `p0` to `p3`, whose control points are `p0 + p1` and `p3 + p2`.
class Bezier {
 public:
  Vector3 p0, p1, p2, p3;

  Bezier(Vector3 start, Vector3 startTangent, Vector3 endTangent, Vector3 end)
      : p0(start), p1(startTangent), p2(endTangent), p3(end) {}
  /// The curve of a component's first four points. With fewer it logs an error and gives none.
  static std::optional<Bezier> Of(const Component& owner, const std::vector<Vector3>& points);

  void Set(Vector3 start, Vector3 startTangent, Vector3 endTangent, Vector3 end);
  /// `t` is not clamped.
  Vector3 Lerp(float t);

  /// Builds the coefficients if a point has moved noticeably since they were last built.
  void CheckConstant();
  void SetConstant();

 private:
  std::array<Vector3, 4> builtFor_;
  /// The coefficients of t³, t² and t.
  Vector3 a_, b_, c_;
};

/// Carries its object along a curve in its parent's space.
class BezierMove : public Component {
 public:
  std::vector<Vector3> point = std::vector<Vector3>(4);
  float duration = 0;
  float delay = 0;
  bool playOnEnable = false;

  /// Starts afresh; nothing without a duration.
  void Play();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  static void Describe(meta::Class<BezierMove, Component>& c);

 private:
  Routine Move(Bezier curve);

  bool _Started = false;
};

}  // namespace game
