/*
 * Makes GoogleTest print vectors and colours as numbers, and compares them by distance. The
 * printers stand in `engine` because GoogleTest finds them through the namespace of their
 * argument.
 */
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

inline void PrintTo(Vector2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Vector3 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
inline void PrintTo(Vector4 v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}
inline void PrintTo(Color c, std::ostream* out) { PrintTo(Vector4(c), out); }

}  // namespace engine

namespace support {

/// For vectors and colours: `EXPECT_TRUE(Near(transform.position(), {1, 2, 3}))`.
template <typename V>
testing::AssertionResult Near(V actual, std::type_identity_t<V> expected, float tolerance = 1e-3F) {
  // The tolerance bounds the length of the whole difference, not each component: offsets of 0.0008
  // in both x and y make about 0.0011 and fail.
  if (engine::Vector4(actual - expected).magnitude() <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                     << testing::PrintToString(expected);
}

}  // namespace support
