#include "actions/curves/BezierSegment.h"

#include "engine/base/Service.h"

namespace game {
namespace {

struct ControlScale {
  float value = BezierSegment::kDefaultControlScale;
};

/// The control point at `point` lies parallel to the line from its neighbour to the segment's `other` end. A far
/// neighbour cannot push it out further than half the segment.
Vector3 ControlPoint(Vector3 neighbour, Vector3 point, Vector3 other) {
  const Vector3 tangent = (other - neighbour) * 0.25F;
  const float half = Vector3::Distance(point, other) * 0.5F;
  const float length = tangent.magnitude();
  return point + tangent * (half < length ? half / length : BezierSegment::controlScale());
}

}  // namespace

BezierSegment BezierSegment::Through(Vector3 before, Vector3 start, Vector3 end, Vector3 after) {
  return {start, ControlPoint(before, start, end), ControlPoint(after, end, start), end};
}

float& BezierSegment::controlScale() { return engine::Service<ControlScale>().value; }

}  // namespace game
