#pragma once

#include <cstdint>
#include <span>

#include "core/math/VInt3.h"

namespace game {

/// Integer arithmetic that gives the same bits on every machine. Sums and products wrap in the width of the
/// arguments; divisions round halves away from zero, and give 0 for a zero divisor.
class IntMath : public FixedPointScale {
 public:
  using Long = std::int64_t;

  static constexpr int Divide(int a, int b) { return RoundedDivide(W32(a), b); }
  static constexpr Long Divide(Long a, Long b) { return RoundedDivide(W64(a), b); }
  static constexpr VInt3 Divide(VInt3 a, int b) { return {Divide(a.x, b), Divide(a.y, b), Divide(a.z, b)}; }
  static constexpr VInt2 Divide(VInt2 a, Long b) { return Divide(a, 1, b); }
  static constexpr VInt3 Divide(VInt3 a, Long b) { return Divide(a, 1, b); }
  static constexpr VInt2 Divide(VInt2 a, Long m, Long b) { return a * VFactor(m, b); }
  static constexpr VInt3 Divide(VInt3 a, Long m, Long b) { return a * VFactor(m, b); }

  /// The floor of the exact root; 0 for a negative argument.
  static int Sqrt(Long a) { return static_cast<int>(SqrtLong(a)); }
  static Long SqrtLong(Long a) { return a <= 0 ? 0 : static_cast<Long>(Sqrt64(a)); }
  static std::uint32_t Sqrt32(std::uint32_t a) { return static_cast<std::uint32_t>(Sqrt64(a)); }
  static std::uint64_t Sqrt64(std::uint64_t a);

  static constexpr Long Clamp(Long a, Long min, Long max) { return engine::Clamp(a, min, max); }
  static constexpr Long Max(Long a, Long b) { return a > b ? a : b; }

  static constexpr int Lerp(int src, int dest, int nom, int den) { return Blend<int>(src, dest, nom, den); }
  static constexpr Long Lerp(Long src, Long dest, Long nom, Long den) { return Blend<Long>(src, dest, nom, den); }

  /// 0 for an argument that is not positive.
  static int CeilPowerOfTwo(int x);
  /// True for 0 too.
  static constexpr bool IsPowerOfTwo(int x) { return (*(W32(x) - 1) & x) == 0; }

  /// Table trigonometry on the ratio `nom` / `den`. Angles are radians, and results are ten-thousandths.
  static VFactor acos(Long nom, Long den);
  static VFactor sin(Long nom, Long den);
  static VFactor cos(Long nom, Long den);
  static void sincos(VFactor& s, VFactor& c, Long nom, Long den);
  static void sincos(VFactor& s, VFactor& c, VFactor angle) { sincos(s, c, angle.nom, angle.den); }
  static VFactor atan2(int y, int x);

  /// The line a·x + b·y + c = 0 through a segment, which is a start and the vector to its end.
  static void SegvecToLinegen(VInt2 segSrc, VInt2 segVec, Long& a, Long& b, Long& c);
  /// For a point known to lie on the segment's line.
  static bool IsPointOnSegment(VInt2 segSrc, VInt2 segVec, Long x, Long y);
  /// `interPoint` is where the lines cross, on the segments or not; zero for parallel ones.
  static bool IntersectSegment(VInt2 seg1Src, VInt2 seg1Vec, VInt2 seg2Src, VInt2 seg2Vec, VInt2& interPoint);
  static bool PointInPolygon(VInt2 pnt, std::span<const VInt2> plg);
  /// Where a move first meets the polygon, and the rest of the move projected onto that edge.
  static bool SegIntersectPlg(VInt2 segSrc, VInt2 segVec, std::span<const VInt2> plg, VInt2& nearPoint,
                              VInt2& projectVec);

  /// Places a local point by axes of length 1000. Of `scale` only x counts, for all three coordinates.
  static VInt3 Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans);
  static VInt3 Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans, VInt3 scale);
  static VInt3 Transform(VInt3 point, VInt3 forward, VInt3 trans);
  static VInt3 Transform(VInt3 point, VInt3 forward, VInt3 trans, VInt3 scale);

 private:
  template <class T>
  static constexpr T Blend(Wrapping<T> src, Wrapping<T> dest, Wrapping<T> nom, Wrapping<T> den) {
    return RoundedDivide(src * den + (dest - src) * nom, den);
  }
};

}  // namespace game
