#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

/// A transformation of column vectors, the identity by default.
struct Matrix4 {
  /// Column by column, as OpenGL takes it.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4 identity() { return {}; }
  static constexpr Matrix4 zero() { return {{0}}; }
  /// Scales, then rotates, then translates.
  static Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  static Matrix4 Translate(Vector3 translation) { return TRS(translation, {}, Vector3::one()); }
  static Matrix4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::one()); }
  static Matrix4 Scale(Vector3 scale) { return TRS({}, {}, scale); }
  /// From a view space that looks along +z into OpenGL's clip space. The field of view is vertical, in degrees.
  static Matrix4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
  /// From a view space that looks along +z into OpenGL's clip space.
  static Matrix4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  constexpr Vector4 GetColumn(int column) const {
    const float* top = &m[0] + static_cast<std::ptrdiff_t>(column) * 4;
    return {top[0], top[1], top[2], top[3]};
  }
  constexpr Vector4 GetRow(int row) const { return {m[row], m[row + 4], m[row + 8], m[row + 12]}; }

  /// The zero matrix when there is no inverse.
  Matrix4 inverse() const;
  Matrix4 transpose() const;
  float determinant() const;
  bool IsFinite() const;

  /// With the perspective divide; zero for a point in the plane of the eye.
  constexpr Vector3 MultiplyPoint(Vector3 point) const {
    const float w = Vector4::Dot(GetRow(3), Vector4(point, 1));
    return w == 0 ? Vector3() : MultiplyPoint3x4(point) / w;
  }
  /// For matrices without a projection.
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  /// Leaves the translation out.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  /// Applies `b` first, then `a`.
  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
  friend constexpr Vector4 operator*(const Matrix4& a, Vector4 v) {
    return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
  }
  friend constexpr bool operator==(const Matrix4&, const Matrix4&) = default;

  static void Describe(meta::Class<Matrix4>& c);
};

}  // namespace engine
