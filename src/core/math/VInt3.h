#pragma once

#include <cstdint>
#include <string>

#include "core/math/VInt2.h"
#include "engine/meta/Fwd.h"

namespace game {

/// A vector in thousandths; the ground is the x-z plane. Its arithmetic wraps, in 32 bits unless a member says
/// otherwise, and floats come back rounded with halves to even.
struct VInt3 : FixedPointScale {
  static const VInt3 zero;
  static const VInt3 one;
  static const VInt3 half;
  static const VInt3 forward;
  static const VInt3 back;
  static const VInt3 up;
  static const VInt3 right;

  int x = 0;
  int y = 0;
  int z = 0;

  constexpr VInt3() = default;
  constexpr VInt3(int x, int y, int z) : x(x), y(y), z(z) {}
  explicit VInt3(engine::Vector3 v) : x(ToThousandths(v.x)), y(ToThousandths(v.y)), z(ToThousandths(v.z)) {}

  constexpr engine::Vector3 vec3() const { return {FromThousandths(x), FromThousandths(y), FromThousandths(z)}; }
  constexpr explicit operator engine::Vector3() const { return vec3(); }
  constexpr VInt2 xz() const { return {x, z}; }

  constexpr int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  /// These six work in 64 bits.
  constexpr std::int64_t sqrMagnitudeLong() const { return *(W64(x) * x + W64(y) * y + W64(z) * z); }
  constexpr std::int64_t sqrMagnitudeLong2D() const { return xz().sqrMagnitudeLong(); }
  constexpr std::int64_t XZSqrMagnitude(VInt3 rhs) const { return (*this - rhs).sqrMagnitudeLong2D(); }
  int magnitude() const;
  int costMagnitude() const { return magnitude(); }
  int magnitude2D() const { return xz().magnitude(); }

  constexpr int unsafeSqrMagnitude() const { return Dot(*this, *this); }
  double sqrMagnitude() const;
  /// In thousandths.
  float safeMagnitude() const;
  /// These two are in whole units.
  float worldMagnitude() const { return safeMagnitude() * PrecisionFactor; }
  constexpr float safeSqrMagnitude() const { return vec3().sqrMagnitude(); }

  VInt3 abs() const;
  constexpr VInt3 DivBy2() { return *this = {x >> 1, y >> 1, z >> 1}; }
  constexpr VInt3 Normal2D() const { return {z, y, *-W32(x)}; }
  constexpr bool IsEqualXZ(VInt3 rhs) const { return xz() == rhs.xz(); }

  static constexpr int Dot(VInt3 a, VInt3 b) { return *(W32(a.x) * b.x + W32(a.y) * b.y + W32(a.z) * b.z); }
  /// These two widen only their result.
  static constexpr std::int64_t DotLong(VInt3 a, VInt3 b) { return Dot(a, b); }
  static constexpr std::int64_t DotXZLong(VInt3 a, VInt3 b) { return VInt2::Dot(a.xz(), b.xz()); }
  static VInt3 Cross(VInt3 a, VInt3 b);

  /// In radians; not a number when either vector is zero.
  static float Angle(VInt3 a, VInt3 b);
  static VFactor AngleInt(VInt3 a, VInt3 b);

  /// At most `dt` closer, and never past `to`.
  static VInt3 MoveTowards(VInt3 from, VInt3 to, int dt);

  /// Takes the given length, unless zero, and returns the new value.
  VInt3 NormalizeTo(int newMagn);
  /// Takes length 1000, unless zero, and returns the old length.
  std::int64_t Normalize();

  /// The direction on the ground, at length 1000, after turning from `forward` towards `right`.
  VInt3 RotateY(VFactor radians) const;
  VInt3 RotateY(int degree) const;

  static VInt3 Lerp(VInt3 a, VInt3 b, float f) { return a * (1 - f) + b * f; }
  static constexpr VInt3 Lerp(VInt3 a, VInt3 b, VFactor f) { return a + (b - a) * f; }
  static VInt3 Lerp(VInt3 a, VInt3 b, int factorNom, int factorDen);

  int GetHashCode() const;
  std::string ToString() const;
  operator std::string() const { return ToString(); }

  static void Describe(meta::Class<VInt3>& c);

  friend constexpr VInt3 operator+(VInt3 a, VInt3 b) {
    return {*(W32(a.x) + b.x), *(W32(a.y) + b.y), *(W32(a.z) + b.z)};
  }
  friend constexpr VInt3 operator*(VInt3 a, VInt3 b) {
    return {*(W32(a.x) * b.x), *(W32(a.y) * b.y), *(W32(a.z) * b.z)};
  }
  friend constexpr VInt3 operator*(VInt3 a, int k) { return a * VInt3(k, k, k); }
  friend constexpr VInt3 operator-(VInt3 a) { return a * -1; }
  friend constexpr VInt3 operator-(VInt3 a, VInt3 b) { return a + -b; }
  /// Rounded, with 64-bit products.
  friend constexpr VInt3 operator*(VInt3 a, VFactor f) { return {a.x * f, a.y * f, a.z * f}; }
  friend constexpr VInt3 operator/(VInt3 a, VFactor f) { return a * f.Inverse(); }
  friend VInt3 operator*(VInt3 a, engine::Vector3 w);
  friend VInt3 operator*(VInt3 a, float f) { return a * engine::Vector3(f, f, f); }
  friend VInt3 operator*(VInt3 a, double d) { return {RoundToInt(a.x * d), RoundToInt(a.y * d), RoundToInt(a.z * d)}; }
  friend VInt3 operator/(VInt3 a, float f);
  friend constexpr bool operator==(VInt3 a, VInt3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

inline constexpr VInt3 VInt3::zero{0, 0, 0};
inline constexpr VInt3 VInt3::one{1000, 1000, 1000};
inline constexpr VInt3 VInt3::half{500, 500, 500};
inline constexpr VInt3 VInt3::forward{0, 0, 1000};
inline constexpr VInt3 VInt3::back{0, 0, -1000};
inline constexpr VInt3 VInt3::up{0, 1000, 0};
inline constexpr VInt3 VInt3::right{1000, 0, 0};

}  // namespace game
