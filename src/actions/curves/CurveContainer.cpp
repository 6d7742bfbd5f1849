/*
 * Stores keyframes sorted by time and samples them by blending four straight lines between the two
 * keys around a time. Inserting, locating and sampling all rest on one binary search, `CountUpTo`,
 * so the points must stay in order of time. The typed samplers go through `SampleAt`, which throws
 * when a curve is lacking.
 */
#include "actions/curves/CurveContainer.h"

#include <algorithm>
#include <cmath>

#include "actions/curves/BezierSegment.h"
#include "engine/base/Error.h"

namespace game {
namespace {

using Point = CurveContainer::Curve::Point;

/// The value at `time` of the line through `own`, whose slope leans a little towards that of `other`.
float LeaningLine(const Point& own, const Point& other, float time) {
  // The weights add up to the total, so the result is an average: an own slope of 1 and another of
  // 4.3 give (2.3 + 4.3) / 3.3 = 2.
  constexpr float kOwnWeight = 2.3F;
  constexpr float kTotalWeight = 3.3F;
  return own.value + (kOwnWeight * own.slope + other.slope) / kTotalWeight * (time - own.time);
}

float TangentLine(const Point& point, float time) { return point.value + point.slope * (time - point.time); }

// The two times must differ. `CountUpTo` sees to that for neighbouring points, as it puts `from`
// at or before the time and `to` after it.
float ShareOfWay(const Point& from, const Point& to, float time) { return (time - from.time) / (to.time - from.time); }

}  // namespace

// Appending skips the search, so the caller must then add the points in order of time.
int CurveContainer::Curve::AddPoint(float time, float value, float slope, bool addDirectly) {
  const int index = addDirectly ? static_cast<int>(points->size()) : CountUpTo(time);
  points->insert(points->begin() + index, {time, value, slope});
  return addDirectly ? 0 : index;
}

float CurveContainer::Curve::LocatePoint(float curTime) const {
  if (points->empty()) throw engine::Error("The curve \"{}\" has no points", name);
  const float time = engine::Clamp01(curTime);
  const int next = CountUpTo(time);
  // The first point lies after `time` here, so its time is above 0 and can divide. With the first
  // point at 0.4, a time of 0.1 gives 0.1 / 0.4 - 1 = -0.75.
  if (next == 0) return time / points->front().time - 1;
  const auto index = static_cast<float>(next - 1);
  // With points at 0.2 and 0.6, a time of 0.3 gives 0 + 0.1 / 0.4 = 0.25. From the last point on,
  // the result is that point's index.
  return next == std::ssize(*points) ? index : index + ShareOfWay((*points)[next - 1], (*points)[next], time);
}

float CurveContainer::Curve::Sample(float curTime) const {
  if (points->empty()) return 0;
  const int next = CountUpTo(curTime);
  if (next == 0) return points->front().value;
  if (next == std::ssize(*points)) return points->back().value;

  const Point& from = (*points)[next - 1];
  const Point& to = (*points)[next];
  // An infinite slope counts as a step as well. An infinite time would turn the blend into NaN.
  if (std::max(std::abs(from.slope), std::abs(to.slope)) >= maxSlope || !std::isfinite(curTime)) return from.value;
  // At either point the outer line gives exactly that point's value, and the curve has that
  // point's slope there. Between the values 0 and 1 with flat slopes, a quarter of the way gives 3
  // * 0.75 * 0.0625 + 0.0156 = 0.156.
  return BezierSegment::Blend(TangentLine(from, curTime), LeaningLine(from, to, curTime),
                              LeaningLine(to, from, curTime), TangentLine(to, curTime), ShareOfWay(from, to, curTime));
}

int CurveContainer::Curve::CountUpTo(float curTime) const {
  const auto before = [](float time, const Point& point) { return time < point.time; };
  // `upper_bound` also passes points of equal time: with points at 0, 0.5 and 1, a time of 0.5
  // gives 2.
  const auto next = std::upper_bound(points->begin(), points->end(), engine::Clamp01(curTime), before);
  return static_cast<int>(next - points->begin());
}

CurveContainer::CurveContainer(const std::vector<std::string>& curveNames) {
  for (const std::string& name : curveNames) AddCurve(name);
}

// Two flat points of the same value make all four blended lines equal `val`.
CurveContainer::CurveContainer(float val) {
  *curves.emplace_back("defaultCurveName").points = {{0, val, 0}, {1, val, 0}};
}

std::vector<float> CurveContainer::SampleCurves(float curTime) const {
  std::vector<float> values;
  values.reserve(curves.size());
  for (const Curve& curve : curves) values.push_back(curve.Sample(curTime));
  return values;
}

Color CurveContainer::SampleColor(float time) const {
  return {SampleAt(0, time), SampleAt(1, time), SampleAt(2, time), SampleAt(3, time)};
}

float CurveContainer::SampleAt(std::size_t curve, float time) const {
  if (curve >= curves.size()) throw engine::Error("A sample needs more than {} curves", curves.size());
  return curves[curve].Sample(time);
}

}  // namespace game
