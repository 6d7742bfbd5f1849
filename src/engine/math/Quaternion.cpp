/*
 * Makes, blends and takes apart rotations, with glm doing the trigonometry, and publishes the type
 * to the meta system. A quaternion and its negative are the same rotation, so the blending and
 * measuring code picks the sign that gives the shorter way. Results from glm pass through
 * normalized(), except in AngleAxis, whose axis is already of length 1. Degenerate directions end
 * in the identity instead of NaN.
 */
#include "engine/math/Quaternion.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/math/DescribeValue.h"

namespace engine {
namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// The glm constructor takes w first, while Quaternion takes it last; FromGlm restores the order.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// An angle that is a hair below zero only through rounding reads as 0, not as 360.
float ToPositiveDegrees(double radians) {
  constexpr double kRounding = 1e-4;
  const double degrees = glm::degrees(radians);
  // Brings -90 to 270. Values between -0.0001 and 0 fall through to the next line and become 0.
  if (degrees < -kRounding) return static_cast<float>(degrees + 360);
  return degrees > 0 ? static_cast<float>(degrees) : 0;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
  // The rightmost factor turns first: z, then x, then y. eulerAngles takes rotations apart in this
  // same order, so the two must change together.
  return AngleAxis(angles.y, Vector3::up()) * AngleAxis(angles.x, Vector3::right()) *
         AngleAxis(angles.z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  axis = axis.normalized();
  if (axis == Vector3::zero()) return {};
  return FromGlm(glm::angleAxis(angle * kDeg2Rad, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.normalized();
  // Up cross forward gives right in these axes: y cross z is x.
  const Vector3 right = Vector3::Cross(up.normalized(), forward).normalized();
  // With no right axis, `forward` is zero or parallel to `up`, or `up` is zero. The roll is then
  // open, so the shortest turn from z is taken; for a zero `forward` that is the identity.
  if (right == Vector3::zero()) return FromToRotation(Vector3::forward(), forward);
  // The columns are where x, y and z end up. Crossing forward with right gives a y at right angles
  // to both, even when `up` was slanted.
  const glm::mat3 axes(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward));
  return FromGlm(glm::quat_cast(axes)).normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = from.normalized();
  to = to.normalized();
  if (from == Vector3::zero() || to == Vector3::zero()) return {};
  // For opposite directions, where no single shortest turn exists, glm picks an axis at right
  // angles to `from` and makes a half turn.
  return FromGlm(glm::quat(ToGlm(from), ToGlm(to))).normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).normalized();
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
  // Flipping `to` when the dot product is negative keeps the blend on the short arc. Sign gives 1
  // for 0, so `to` is never wiped out.
  const Vector4 blend = Vector4::Lerp(Vector4(from), Vector4(to) * Sign(Dot(from, to)), t);
  return Quaternion(blend.x, blend.y, blend.z, blend.w).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
  const float angle = Angle(from, to);
  // The test for 0 keeps the division defined even when `maxAngle` is negative. With 90 degrees to
  // go and a maximum of 30, the step is a third of the way.
  return angle == 0 || angle <= maxAngle ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // Quaternions hold half the angle of their turn, so the angle between them is doubled: a quarter
  // turn lies 45 degrees from the identity and gives 90. The sign keeps the inner angle within 90
  // and the result within 180.
  return 2 * Vector4::Angle(Vector4(a), Vector4(b) * Sign(Dot(a, b)));
}

Vector3 Quaternion::eulerAngles() const {
  // Works in doubles, normalized again at that precision, because near the poles small errors in
  // the matrix become large ones in the angles.
  const glm::dmat4 matrix = glm::mat4_cast(glm::normalize(glm::dquat(ToGlm(normalized()))));
  glm::dvec3 angles;
  glm::extractEulerAngleYXZ(matrix, angles.y, angles.x, angles.z);

  // Looking straight up or down, y and z turn about one axis and rounding alone decides the split. Give it all to y.
  constexpr double kPole = 1 - 1e-9;
  // This entry is minus the sine of x, so it nears 1 in size at the poles. With z taken as 0, the
  // first column is (cos y, 0, -sin y), from which atan2 recovers y.
  if (std::abs(matrix[2][1]) > kPole) angles = {angles.x, std::atan2(-matrix[0][2], matrix[0][0]), 0};
  return {ToPositiveDegrees(angles.x), ToPositiveDegrees(angles.y), ToPositiveDegrees(angles.z)};
}

Quaternion Quaternion::normalized() const {
  const float length = Vector4(*this).magnitude();
  // Dividing by a length near zero, infinite or NaN would spread bad values into later products.
  if (!std::isfinite(length) || length < Vector4::kEpsilon) return {};
  return {x / length, y / length, z / length, w / length};
}

void Quaternion::Describe(meta::Class<Quaternion>& c) {
  DescribeValue(c);
  DescribeFourAxes(c);
  c.Constant("identity", identity());
  c.Property<&Quaternion::eulerAngles>("eulerAngles");
  c.Property<&Quaternion::normalized>("normalized");
  // Euler is overloaded, so its bare address would be ambiguous; a lambda picks each version.
  c.Static("Euler", [](float aboutX, float aboutY, float aboutZ) { return Euler(aboutX, aboutY, aboutZ); });
  c.Static("Euler", [](Vector3 angles) { return Euler(angles); });
  c.Static<&AngleAxis>("AngleAxis");
  // Default arguments do not carry over to a function pointer, so the optional parameter supplies
  // the upward default.
  c.Static("LookRotation", [](Vector3 forward, std::optional<Vector3> up) {
    return LookRotation(forward, up.value_or(Vector3::up()));
  });
  c.Static<&FromToRotation>("FromToRotation");
  c.Static<&Slerp>("Slerp");
  c.Static<&Lerp>("Lerp");
  c.Static<&RotateTowards>("RotateTowards");
  c.Static<&Inverse>("Inverse");
  c.Static<&Dot>("Dot");
  c.Static<&Angle>("Angle");
  c.Method("__mul", [](Quaternion a, Quaternion b) { return a * b; });
  c.Method("__mul", [](Quaternion q, Vector3 v) { return q * v; });
}

}  // namespace engine
