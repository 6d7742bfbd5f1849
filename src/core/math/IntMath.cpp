/*
 * Computes roots, table trigonometry, plane geometry and point transforms in integers alone. The
 * trigonometry turns a ratio into a table index and returns the entry over `FACTOR`. The geometry
 * builds up in steps: `SegIntersectPlg` tries each edge with `IntersectSegment`, which solves two
 * line equations and checks the crossing with `IsPointOnSegment`.
 */
#include "core/math/IntMath.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>

#include "core/math/LookupTables.h"

namespace game {
namespace {

VFactor TenThousandths(std::int64_t value) { return {value, SinCosLookupTable::FACTOR}; }

}  // namespace

std::uint64_t IntMath::Sqrt64(std::uint64_t a) {
  // Digit by digit, two bits of the argument for each bit of the root.
  std::uint64_t root = 0;
  // Starts at the highest power of four not above `a`, or at 1 for 0. For 10 that is 4: the first
  // step leaves 6 and root 4; the second halves the root to 2, takes 5 away and ends with root 3.
  for (std::uint64_t bit = std::uint64_t{1} << (std::bit_width(a >> 1) & ~1U); bit != 0; bit >>= 2) {
    const std::uint64_t trial = root + bit;
    root >>= 1;
    if (a < trial) continue;
    a -= trial;
    root += bit;
  }
  return root;
}

// The guard keeps a negative number from being read as a huge unsigned one. 5 gives 8, and 8 stays
// 8.
int IntMath::CeilPowerOfTwo(int x) { return x <= 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(x))); }

VFactor IntMath::acos(Long nom, Long den) {
  const int index = *(W32(Scaled(AcosLookupTable::HALF_COUNT, nom, den)) + AcosLookupTable::HALF_COUNT);
  // A ratio of -1 falls on index 0 and a ratio of 0 on `HALF_COUNT`. Ratios beyond either end are
  // clamped to the table.
  return TenThousandths(AcosLookupTable::table()[std::clamp(index, 0, AcosLookupTable::COUNT)]);
}

VFactor IntMath::sin(Long nom, Long den) {
  return TenThousandths(SinCosLookupTable::sin_table()[SinCosLookupTable::getIndex(nom, den)]);
}

VFactor IntMath::cos(Long nom, Long den) {
  return TenThousandths(SinCosLookupTable::cos_table()[SinCosLookupTable::getIndex(nom, den)]);
}

void IntMath::sincos(VFactor& s, VFactor& c, Long nom, Long den) {
  s = sin(nom, den);
  c = cos(nom, den);
}

VFactor IntMath::atan2(int y, int x) {
  constexpr int kDim = Atan2LookupTable::DIM;
  // Widened before `abs`, because the smallest int has no positive counterpart in 32 bits.
  const Long across = std::abs(Long{x});
  const Long along = std::abs(Long{y});
  const Long larger = std::max(across, along);
  // Dividing by the larger side brings both coordinates into 0..1, with y choosing the row and x
  // the column. The table covers one quadrant: a negative x mirrors the angle to pi minus it, then
  // a negative y flips the sign.
  const int folded =
      Atan2LookupTable::table()[Scaled(kDim - 1, along, larger) * kDim + Scaled(kDim - 1, across, larger)];
  const Long upper = x < 0 ? VFactor::pi.nom - folded : folded;
  return TenThousandths(y < 0 ? -upper : upper);
}

void IntMath::SegvecToLinegen(VInt2 segSrc, VInt2 segVec, Long& a, Long& b, Long& c) {
  a = segVec.y;
  b = (-segVec).x;
  c = VInt2::DetLong(segVec, segSrc);
}

bool IntMath::IsPointOnSegment(VInt2 segSrc, VInt2 segVec, Long x, Long y) {
  const W64 dx = W64(x) - segSrc.x;
  const W64 dy = W64(y) - segSrc.y;
  // The dot product rejects points behind the start, the length those past the end; both ends
  // count as on the segment.
  return *(dx * segVec.x + dy * segVec.y) >= 0 && *(dx * dx + dy * dy) <= segVec.sqrMagnitudeLong();
}

bool IntMath::IntersectSegment(VInt2 seg1Src, VInt2 seg1Vec, VInt2 seg2Src, VInt2 seg2Vec, VInt2& interPoint) {
  struct Line {
    Long a, b, c;
  } p{}, q{};
  SegvecToLinegen(seg1Src, seg1Vec, p.a, p.b, p.c);
  SegvecToLinegen(seg2Src, seg2Vec, q.a, q.b, q.c);
  // Cramer's rule. Parallel lines make `det` 0, so the divisions give 0 and the result is false.
  // From (0, 0) by (4, 0) and from (2, -1) by (0, 2), `det` is 8 and the crossing (2, 0).
  const W64 det = W64(p.a) * q.b - W64(q.a) * p.b;
  const Long x = RoundedDivide(W64(p.b) * q.c - W64(q.b) * p.c, det);
  const Long y = RoundedDivide(W64(q.a) * p.c - W64(p.a) * q.c, det);
  interPoint = {static_cast<int>(x), static_cast<int>(y)};
  return *det != 0 && IsPointOnSegment(seg1Src, seg1Vec, x, y) && IsPointOnSegment(seg2Src, seg2Vec, x, y);
}

bool IntMath::PointInPolygon(VInt2 pnt, std::span<const VInt2> plg) {
  if (plg.size() < 3) return false;
  bool inside = false;
  VInt2 previous = plg.back();
  for (const VInt2 vertex : plg) {
    // Counts the edges that a ray towards +x crosses; an odd number means inside. A vertex level
    // with the point counts as below it, so a shared corner isn't counted twice and horizontal
    // edges drop out.
    if ((vertex.y <= pnt.y) != (previous.y <= pnt.y)) {
      const VInt2 edge = previous - vertex;
      const Long side = VInt2::DetLong(edge, pnt - vertex);
      // Tells whether the point lies left of the edge, without dividing. The sign test follows the
      // edge's direction, so either winding works.
      if (edge.y > 0 ? side > 0 : side < 0) inside = !inside;
    }
    previous = vertex;
  }
  return inside;
}

bool IntMath::SegIntersectPlg(VInt2 segSrc, VInt2 segVec, std::span<const VInt2> plg, VInt2& nearPoint,
                              VInt2& projectVec) {
  nearPoint = projectVec = VInt2::zero;
  std::optional<VInt2> crossed;
  const auto distance = [segSrc](VInt2 point) { return (point - segSrc).sqrMagnitudeLong(); };
  for (std::size_t i = 0; i < plg.size(); ++i) {
    const VInt2 edge = plg[(i + 1) % plg.size()] - plg[i];
    VInt2 crossing;
    if (!IntersectSegment(segSrc, segVec, plg[i], edge, crossing)) continue;
    // On a tie the earlier edge stays.
    if (crossed && distance(crossing) >= distance(nearPoint)) continue;
    crossed = edge;
    nearPoint = crossing;
  }
  if (!crossed) return false;
  // For an edge (4, 0) and a remaining move (3, 5) this is (4, 0) * 12 / 16 = (3, 0). The divisor
  // isn't 0, as an edge without length never counts as crossed.
  projectVec = Divide(*crossed, VInt2::Dot(*crossed, segSrc + segVec - nearPoint), crossed->sqrMagnitudeLong());
  return true;
}

VInt3 IntMath::Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans) {
  return Divide(axis_x * point.x + axis_y * point.y + axis_z * point.z, Precision) + trans;
}

VInt3 IntMath::Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans, VInt3 scale) {
  const VInt3 q = point * scale.x;
  VInt3 placed;
  for (int c = 0; c < 3; ++c) {
    const W64 sum = W64(q.x) * axis_x[c] + W64(q.y) * axis_y[c] + W64(q.z) * axis_z[c];
    // The scale and the axes each carry a factor of `Precision`, so both are divided out together
    // and rounding happens once. 2 scaled by 1500 along an axis of 1000 gives 3.
    placed[c] = static_cast<int>(RoundedDivide(sum, Long{Precision} * Precision));
  }
  return placed + trans;
}

VInt3 IntMath::Transform(VInt3 point, VInt3 forward, VInt3 trans) {
  // Up crossed with forward gives the x axis: +y and +z give +x. The y axis stays `up` even if
  // `forward` is tilted.
  return Transform(point, VInt3::Cross(VInt3::up, forward), VInt3::up, forward, trans);
}

VInt3 IntMath::Transform(VInt3 point, VInt3 forward, VInt3 trans, VInt3 scale) {
  return Transform(point, VInt3::Cross(VInt3::up, forward), VInt3::up, forward, trans, scale);
}

}  // namespace game
