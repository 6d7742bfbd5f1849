#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/math/Rounding.h"
#include "core/math/VFactor.h"
#include "core/math/Wrapping.h"
#include "engine/math/Vector.h"

namespace game {

struct VInt3;

/// A plane vector in thousandths. Its arithmetic wraps, in 32 bits unless a member says otherwise.
struct VInt2 : FixedPointScale {
  static const VInt2 zero;
  static const VInt2 forward;
  /// The four quarter turns as 2 × 2 matrices, row by row.
  static constexpr std::array<int, 16> Rotations = {1, 0, 0, 1, 0, 1, -1, 0, -1, 0, 0, -1, 0, -1, 1, 0};

  int x = 0;
  int y = 0;

  constexpr VInt2() = default;
  constexpr VInt2(int x, int y) : x(x), y(y) {}
  explicit VInt2(engine::Vector2 units) : x(ToThousandths(units.x)), y(ToThousandths(units.y)) {}
  explicit operator engine::Vector2() const { return {FromThousandths(x), FromThousandths(y)}; }

  static VInt2 FromInt3XZ(VInt3 o);
  static VInt3 ToInt3XZ(VInt2 o);

  constexpr int sqrMagnitude() const { return Dot(*this, *this); }
  /// In 64 bits.
  constexpr std::int64_t sqrMagnitudeLong() const { return *(W64(x) * x + W64(y) * y); }
  int magnitude() const;

  static constexpr int Dot(VInt2 a, VInt2 b) { return *(W32(a.x) * b.x + W32(a.y) * b.y); }
  /// These two widen only their result.
  static constexpr std::int64_t DotLong(VInt2 a, VInt2 b) { return Dot(a, b); }
  static constexpr std::int64_t DetLong(VInt2 a, VInt2 b) { return *(W32(a.x) * b.y - W32(a.y) * b.x); }

  /// `r` quarter turns clockwise; throws when `r` is negative.
  static VInt2 Rotate(VInt2 v, int r);

  static constexpr VInt2 Min(VInt2 a, VInt2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
  static constexpr VInt2 Max(VInt2 a, VInt2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
  constexpr void Min(VInt2 r) { *this = Min(*this, r); }
  constexpr void Max(VInt2 r) { *this = Max(*this, r); }

  /// The same direction at length 1000; zero stays zero.
  VInt2 normalized() const;
  void Normalize() { *this = normalized(); }
  static VInt2 ClampMagnitude(VInt2 v, int maxLength);

  constexpr int GetHashCode() const { return Dot(*this, {49157, 98317}); }
  std::string ToString() const;

  friend constexpr VInt2 operator+(VInt2 a, VInt2 b) { return {*(W32(a.x) + b.x), *(W32(a.y) + b.y)}; }
  friend constexpr VInt2 operator-(VInt2 a, VInt2 b) { return a + -b; }
  friend constexpr VInt2 operator-(VInt2 a) { return a * -1; }
  friend constexpr VInt2 operator*(VInt2 a, int k) { return {*(W32(a.x) * k), *(W32(a.y) * k)}; }
  /// Rounded, with 64-bit products.
  friend constexpr VInt2 operator*(VInt2 a, VFactor f) { return {a.x * f, a.y * f}; }
  friend constexpr VInt2 operator/(VInt2 a, VFactor f) { return a * f.Inverse(); }
  friend constexpr bool operator==(VInt2 a, VInt2 b) { return a.x == b.x && a.y == b.y; }
};

inline constexpr VInt2 VInt2::zero{0, 0};
inline constexpr VInt2 VInt2::forward{0, 1000};

}  // namespace game
