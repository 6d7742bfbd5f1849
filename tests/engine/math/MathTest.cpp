/*
 * Checks the maths types against values worked out by hand: scalars, rotations, matrices, ray hits
 * and colour texts, with the inputs that have no ordinary answer.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rect.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::Near;

TEST(Math, ScalarsAreDefinedForAnyInput) {
  // NaN converts to 0, values out of range stop at the nearest limit, and fractions are cut
  // towards zero.
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt<std::int64_t>(-kInfinity), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ToInt(-2.9), -2);
  EXPECT_EQ(Clamp01(NAN), 0);
  EXPECT_EQ(Repeat(-1, 4), 3);
  EXPECT_EQ(Repeat(5, 0), 0);
  EXPECT_EQ(PingPong(5, 4), 3);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FALSE(Vector3(0, kInfinity, 0).IsFinite());
  EXPECT_EQ(Vector2(1e-7F, 0).normalized(), Vector2::zero());
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
  float value = 0;
  float velocity = 0;
  // 120 frames are two seconds, ten times the smoothing time.
  for (int frame = 0; frame < 120; ++frame) {
    const float next = SmoothDamp(value, 10, velocity, 0.2F, kInfinity, 1.0F / 60);
    ASSERT_TRUE(next >= value && next <= 10);
    value = next;
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Math, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
  // Z turns right to up, X turns up to forward, and Y turns forward back to right; another order
  // would end elsewhere.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::right(), Vector3::right()));
  // 270 degrees is 90 the other way, and half of that shorter arc is 45.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp({}, Quaternion::Euler(0, 270, 0), 0.5F), {}), 45, 1e-3);
}

TEST(Math, EulerAnglesReadBackAsTheyWereGiven) {
  // With x at 90 or 270, the y and z turns share an axis and cannot be told apart, so those cases
  // have z at 0.
  for (const Vector3 angles : {Vector3(), {10, 20, 30}, {350, 200, 181}, {90, 40, 0}, {270, 300, 0}, {0, 180, 0}}) {
    EXPECT_TRUE(Near(Quaternion::Euler(angles).eulerAngles(), angles));
  }
}

TEST(Math, LookRotationFacesEveryDirection) {
  for (const Vector3 direction : {Vector3(1, 2, 3), Vector3::back(), Vector3::up(), Vector3::down()}) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(direction) * Vector3::forward(), direction.normalized()));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(direction, -direction) * direction, -direction));
  }
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::back()) * Vector3::up(), Vector3::up()));
  EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::identity());
}

TEST(Math, MatricesTransformAndProject) {
  const Matrix4 matrix = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
  // Scaling gives (0, 0, 2), the turn (2, 0, 0), and the translation (3, 2, 3).
  EXPECT_TRUE(Near(matrix.MultiplyPoint3x4(Vector3::forward()), {3, 2, 3}));
  EXPECT_TRUE(Near((matrix.inverse() * matrix).MultiplyPoint({4, 5, 6}), {4, 5, 6}));
  EXPECT_EQ(Matrix4::Scale({1, 0, 1}).inverse(), Matrix4::zero());
  // At distance 1 a 90 degree view reaches 1 up and, with aspect 2, 2 sideways: a corner of the
  // near plane.
  EXPECT_TRUE(Near(Matrix4::Perspective(90, 2, 1, 10).MultiplyPoint({2, 1, 1}), {1, 1, -1}));
  EXPECT_TRUE(Near(Matrix4::Ortho(0, 4, 0, 2, 1, 10).MultiplyPoint({4, 0, 10}), {1, -1, 1}));
}

TEST(Math, RaysMeetPlanesAndBoxes) {
  const Bounds box({0, 0, 5}, {2, 2, 2});
  EXPECT_EQ(box.Raycast({{}, Vector3::forward()}), 4);
  // From inside, the distance is to the entry face behind the origin, hence negative.
  EXPECT_EQ(box.Raycast({{0, 0, 5}, Vector3::back()}), -1);
  EXPECT_FALSE(box.Raycast({{}, Vector3::back()}));
  EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::forward()}));
  const Plane ground(Vector3::up(), Vector3(0, 1, 0));
  EXPECT_EQ(ground.Raycast({{0, 4, 0}, Vector3::down()}), 3);
  EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Vector3::right()}));
  EXPECT_TRUE(Rect::Intersection({0, 0, 1, 1}, {2, 2, 1, 1}).IsEmpty());
}

TEST(Math, ColoursParse) {
  EXPECT_EQ(Color32(Color::Parse("#10A0ff80").value()), Color32(0x10, 0xa0, 0xff, 0x80));
  EXPECT_EQ(Color::Parse("#f00"), Color::red());
  EXPECT_EQ(Color::Parse("White"), Color::white());
  // "#-1-1-1" has the length of a valid colour, but signs are not hex digits.
  for (const char* bad : {"", "#", "#12345", "#12345g", "#-1-1-1", "ff0000", "reddish"}) {
    EXPECT_FALSE(Color::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace engine
