/*
 * Checks the integer maths and the fixed-point types built on it, largely against the standard
 * library's floating-point results. Lengths count thousandths, so 1000 stands for 1, and angles
 * come back as numerators over 10000. Many expectations fix what happens at the edges: ties, zero
 * divisors, wrapping at the width of the integer, and points that lie exactly on a border.
 */
#include <climits>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/math/IntMath.h"
#include "core/math/LookupTables.h"
#include "core/math/VInt.h"
#include "core/math/VRect.h"
#include "engine/base/Error.h"

namespace game {
namespace {

TEST(IntMath, DividesToTheNearestAndNeverTraps) {
  for (int a = -40; a <= 40; ++a) {
    for (int b = -9; b <= 9; ++b) EXPECT_EQ(IntMath::Divide(a, b), b == 0 ? 0 : std::lround(double(a) / b));
  }
  EXPECT_EQ(IntMath::Divide(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(IntMath::Divide(INT64_MIN, std::int64_t{-1}), INT64_MIN);
  // Half the divisor is added before dividing: INT_MAX + 1 wraps to INT_MIN, which is then halved.
  EXPECT_EQ(IntMath::Divide(INT_MAX, 2), INT_MIN / 2);
  EXPECT_EQ(IntMath::Lerp(0, 10, 1, 4), 3);
  EXPECT_EQ(IntMath::CeilPowerOfTwo(5), 8);
}

TEST(IntMath, RootsAreExactAroundEverySizeOfSquare) {
  std::mt19937_64 random(1);
  for (std::uint64_t i = 1; i < 70'000; ++i) {
    // The shift yields roots from 32 bits down to one, and `| 1` keeps zero out, since 0 - 1 would
    // wrap. The largest case still fits: for root 2^32 - 1, root * root + 2 * root is exactly 2^64
    // - 1.
    for (const std::uint64_t root : {i, (random() >> (32 + i % 32)) | 1}) {
      ASSERT_EQ(IntMath::Sqrt64(root * root - 1), root - 1);
      ASSERT_EQ(IntMath::Sqrt64(root * root), root);
      ASSERT_EQ(IntMath::Sqrt64(root * root + 2 * root), root);
    }
  }
  EXPECT_EQ(IntMath::Sqrt64(UINT64_MAX), UINT32_MAX);
  EXPECT_EQ(IntMath::SqrtLong(INT64_MAX), 3037000499);
  EXPECT_EQ(IntMath::Sqrt(-5), 0);
}

TEST(IntMath, TrigonometryAgreesWithExtendedPrecisionOverItsRange) {
  const auto rounded = [](long double value) { return std::llround(value * 10000); };
  // k counts 4096ths of a turn, with 62832 / 10000 for two pi, so the range runs from one turn
  // below zero to just under two turns above.
  for (int k = -4096; k < 8192; ++k) {
    const long double angle = k * std::acos(-1.0L) / 2048;
    ASSERT_EQ(IntMath::sin(k * 62832L, 40960000).nom, rounded(std::sin(angle))) << k;
    ASSERT_EQ(IntMath::cos(k * 62832L, 40960000).nom, rounded(std::cos(angle))) << k;
  }
  for (int k = -512; k <= 512; ++k) ASSERT_EQ(IntMath::acos(k, 512).nom, rounded(std::acos(k / 512.0L))) << k;
  for (int k = 0; k < Atan2LookupTable::COUNT; ++k) {
    const int y = k / Atan2LookupTable::DIM;
    const int x = k % Atan2LookupTable::DIM;
    ASSERT_EQ(Atan2LookupTable::table()[k], rounded(std::atan2(static_cast<long double>(y), x))) << x << ' ' << y;
  }
  for (int y = -150; y <= 150; ++y) {
    for (int x = -150; x <= 150; ++x)
      ASSERT_NEAR(IntMath::atan2(y, x).nom, std::atan2(y, x) * 10000, 41) << x << ' ' << y;
  }
  EXPECT_EQ(IntMath::atan2(-1, -1).nom, -23562);
  // The exact angle is -31406; a ratio as small as 1 to 1000 comes out as a flat -pi.
  EXPECT_EQ(IntMath::atan2(-1, -1000).nom, -31416);
  EXPECT_EQ(IntMath::atan2(INT_MIN, INT_MIN).nom, -23562);
  EXPECT_EQ(IntMath::acos(5, 1).nom, 0);
  EXPECT_EQ(IntMath::acos(1, 0).nom, 15708);
}

TEST(IntMath, MeetsSegmentsAndPolygons) {
  const VInt2 square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  EXPECT_TRUE(IntMath::PointInPolygon({0, 50}, square));
  EXPECT_FALSE(IntMath::PointInPolygon({100, 50}, square));
  VInt2 point;
  VInt2 slide;
  EXPECT_TRUE(IntMath::SegIntersectPlg({-50, 10}, {200, 40}, square, point, slide));
  EXPECT_EQ(point, VInt2(0, 20));
  EXPECT_EQ(slide, VInt2(0, 30));
  // Segments that merely share an end do not count as meeting, and the point is reset instead of
  // keeping its earlier value.
  EXPECT_FALSE(IntMath::IntersectSegment({0, 0}, {5, 5}, {1, 0}, {5, 5}, point));
  EXPECT_EQ(point, VInt2::zero);
  EXPECT_EQ(IntMath::Transform({1000, 5, 0}, VInt3::right, {1, 1, 1}), VInt3(1, 6, -999));
  // The last vector scales by its x alone, on all three axes: 2000 thousandths double the point.
  EXPECT_EQ(IntMath::Transform({1, 2, 3}, VInt3::forward, {}, {2000, 0, 0}), VInt3(2, 4, 6));
}

TEST(FixedPoint, FactorsCompareByValueWhateverTheirSigns) {
  EXPECT_EQ(VFactor(1, 2), VFactor(2, 4));
  EXPECT_LT(VFactor(1, -2), VFactor::zero);
  EXPECT_GT(VFactor(-3, -2), 1);
  EXPECT_EQ(VFactor(1, 2) - VFactor(1, 3) + 1, VFactor(7, 6));
  EXPECT_EQ(VFactor(-7, 2).integer(), -3);
  EXPECT_EQ(VFactor(-7, 2).roundInt(), -4);
  // strip halves 2^40 down to 2^23, which is 17 times, and leaves the minus sign where it was.
  VFactor large(-(1L << 40), -(1L << 41));
  large.strip();
  EXPECT_EQ(large.nom, -(1 << 23));
}

TEST(FixedPoint, VectorsRoundAndWrapInTheirWidths) {
  EXPECT_EQ(VInt(0.0025F).i, 2);
  EXPECT_EQ(VInt(0.0035F).i, 4);
  // Ties go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
  EXPECT_EQ(VInt3(5, 7, -5) * 0.5F, VInt3(2, 4, -2));
  // 50000 squared is 2,500,000,000, which wraps in 32 bits: less 2^32 it is -1,794,967,296.
  EXPECT_EQ(VInt2::DotLong({50000, 0}, {50000, 0}), -1794967296);
  EXPECT_EQ(VInt3(INT_MIN, -3, 3).abs(), VInt3(INT_MIN, 3, 3));
  EXPECT_EQ(VInt3::Cross({1000, 2000, 3000}, {4000, 5000, 7000}), VInt3(-1000, 5000, -3000));
  // The count is in quarter turns, so 5 equals 1; a negative count is refused.
  EXPECT_EQ(VInt2::Rotate({1000, 0}, 5), VInt2(0, -1000));
  EXPECT_THROW(VInt2::Rotate({}, -1), engine::Error);
  EXPECT_EQ(VInt3(0, 9, 1000).RotateY(90), VInt3::right);
  EXPECT_EQ(VInt3::MoveTowards({}, {0, 0, 300}, 100), VInt3(0, 0, 100));
  EXPECT_EQ(VInt3::MoveTowards({}, {0, 0, 300}, 500), VInt3(0, 0, 300));
  EXPECT_EQ(VInt2::ClampMagnitude({300, 400}, 50), VInt2(30, 40));
  EXPECT_TRUE(std::isnan(VInt3::Angle({}, VInt3::up)));

  VInt3 v(3000, 0, 4000);
  EXPECT_EQ(v.Normalize(), 5000);
  EXPECT_EQ(v.ToString(), "(600,0,800)");
}

TEST(FixedPoint, RectanglesHoldTheirNearEdgesOnly) {
  VRect rect(0, 0, 10, 10);
  EXPECT_TRUE(rect.Contains(VInt2(0, 9)));
  EXPECT_FALSE(rect.Contains(VInt2(10, 9)));
  EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));
  // A negative width reaches leftwards, here from 12 to 7, and is accepted because of the `true`.
  EXPECT_TRUE(rect.Overlaps({12, 5, -5, 1}, true));
  EXPECT_TRUE(VRect(10, 0, -10, 5).Contains({10, 0, 0}, true));
  // Moving the left edge keeps the right one at 10, so the width shrinks to 6.
  rect.setXMin(4);
  EXPECT_EQ(rect.ToString(), "(x:4.00, y:0.00, width:6.00, height:10.00)");
}

}  // namespace
}  // namespace game
