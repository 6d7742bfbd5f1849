/*
 * Converts between world points and a frame laid from one point to another, treating a division by
 * a near-zero length as zero.
 */
#include "actions/events/RelativeFrame.h"

namespace game {
namespace {

float Per(float amount, float distance) { return distance > Vector3::kEpsilon ? amount / distance : 0; }

}  // namespace

RelativeFrame::RelativeFrame(Vector3 start, Vector3 end, bool normalized) : start_(start) {
  const Vector3 level = Vector3::Scale(end - start, axisWeight);
  const float rise = end.y - start.y;
  rotation_ = Quaternion::LookRotation(level);
  // From (0, 0, 0) to (0, 2, 4), normalized gives unit 4 and climb 2, otherwise 1 and 0.5. So z =
  // 0.5 or z = 2 reaches (0, 1, 2).
  unit_ = normalized ? level.magnitude() : 1;
  climb_ = normalized ? rise : Per(rise, level.magnitude());
}

Vector3 RelativeFrame::ToWorld(Vector3 value) const {
  return start_ + rotation_ * Vector3(value.x * unit_, value.y + value.z * climb_, value.z * unit_);
}

Vector3 RelativeFrame::FromWorld(Vector3 point) const {
  const Vector3 offset = Quaternion::Inverse(rotation_) * (point - start_);
  const float along = Per(offset.z, unit_);
  return {Per(offset.x, unit_), offset.y - along * climb_, along};
}

}  // namespace game
