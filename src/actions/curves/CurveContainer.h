#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineNames.h"

namespace game {

/// Keyframe curves over the time from 0 to 1, sampled together.
class CurveContainer {
 public:
  /// A segment with a slope this steep at either end is a step: it holds its first value.
  static constexpr float maxSlope = 1000;

  /// Its copies share the points.
  struct Curve {
    struct Point {
      float time;
      float value;
      float slope;
    };

    explicit Curve(std::string curveName) : name(std::move(curveName)) {}

    /// Inserts behind the points of equal or earlier time and gives the index; or appends, and gives 0.
    int AddPoint(float time, float value, float slope, bool addDirectly = false);
    /// The index of the point before that time, plus the share of the way to the next; from -1 to 0 before the first.
    float LocatePoint(float curTime) const;
    /// 0 without points; outside them, the nearest one's value.
    float Sample(float curTime) const;

    std::shared_ptr<std::vector<Point>> points = std::make_shared<std::vector<Point>>();
    std::string name;

   private:
    int CountUpTo(float curTime) const;
  };

  CurveContainer() = default;
  explicit CurveContainer(const std::vector<std::string>& curveNames);
  /// One constant curve.
  explicit CurveContainer(float val);

  void AddCurve(std::string name) { curves.emplace_back(std::move(name)); }
  void AddCurve(Curve curve) { curves.push_back(std::move(curve)); }

  std::vector<float> SampleCurves(float curTime) const;
  /// These read the first curves, and throw when there are too few.
  float SampleFloat(float time) const { return SampleAt(0, time); }
  Vector2 SampleVector2(float time) const { return {SampleAt(0, time), SampleAt(1, time)}; }
  Vector3 SampleVector3(float time) const { return {SampleAt(0, time), SampleAt(1, time), SampleAt(2, time)}; }
  Quaternion SampleEulerAngle(float time) const { return Quaternion::Euler(SampleVector3(time)); }
  Color SampleColor(float time) const;

  std::vector<Curve> curves;

 private:
  float SampleAt(std::size_t curve, float time) const;
};

}  // namespace game
