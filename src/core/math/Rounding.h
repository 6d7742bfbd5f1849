#pragma once

#include "engine/math/Scalar.h"

namespace game {

/// Halves go to the even neighbour; safe for any value.
using engine::RoundToInt;

/// `value` × 1000, formed in single precision and rounded: seconds to milliseconds, units to fixed point.
inline int ToThousandths(float value) { return RoundToInt(value * 1000.0F); }

constexpr float FromThousandths(int value) { return static_cast<float>(value) * 0.001F; }

/// The scale of the fixed-point types: 1000 steps to one unit.
struct FixedPointScale {
  static constexpr int Precision = 1000;
  static constexpr float FloatPrecision = 1000.0F;
  static constexpr float PrecisionFactor = 0.001F;
};

}  // namespace game
