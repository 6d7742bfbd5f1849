#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A rotation. Angles are in degrees, and a positive one turns clockwise when seen from the tip of its axis.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {}; }
  /// Turns about z, then x, then y.
  static Quaternion Euler(Vector3 angles);
  static Quaternion Euler(float aboutX, float aboutY, float aboutZ) { return Euler({aboutX, aboutY, aboutZ}); }
  /// The identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// Points z along `forward`, with y as near to `up` as it can be. The identity for a zero `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  /// The shortest turn that takes one direction to the other.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  /// At even speed, the short way round. `t` is clamped to 0..1.
  static Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
  /// Along the same arc as `Slerp`: cheaper, but not at even speed.
  static Quaternion Lerp(Quaternion from, Quaternion to, float t);
  /// Turns at most `maxAngle` towards `to` and never past it.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static constexpr float Dot(Quaternion a, Quaternion b) { return Vector4::Dot(Vector4(a), Vector4(b)); }
  /// The size of the turn from one to the other, 0..180.
  static float Angle(Quaternion a, Quaternion b);

  /// Angles that `Euler` turns into this rotation, each from 0 up to 360.
  Vector3 eulerAngles() const;
  /// At length 1; the identity when it is zero or not finite.
  Quaternion normalized() const;
  bool IsFinite() const { return Vector4(*this).IsFinite(); }

  constexpr explicit operator Vector4() const { return {x, y, z, w}; }
  friend constexpr bool operator==(Quaternion, Quaternion) = default;

  /// Turns by `b` first, then by `a`.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis(q.x, q.y, q.z);
    const Vector3 across = Vector3::Cross(axis, v) * 2;
    return v + across * q.w + Vector3::Cross(axis, across);
  }

  static void Describe(meta::Class<Quaternion>& c);
};

}  // namespace engine
