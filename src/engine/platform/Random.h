#pragma once

#include "engine/meta/Fwd.h"

namespace engine {

/// The engine's random numbers. Unless seeded, every run gives other ones.
class Random {
 public:
  static void Seed(int seed);

  /// Uniform between 0 and 1.
  static float value();

  /// Uniform between the two ends, given in either order.
  static float Range(float from, float to);

  /// Uniform from `from` up to but without `to`; `from` when that leaves nothing.
  static int RangeInt(int from, int to);

  static void Describe(meta::Class<Random>& c);
};

}  // namespace engine
