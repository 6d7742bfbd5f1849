#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

/// Arithmetic on timeline times. Action files may hold any number, so it stops at the ends of the range.
namespace game {

constexpr int Later(int time, std::int64_t span) {
  return static_cast<int>(std::clamp<std::int64_t>(time + span, INT_MIN, INT_MAX));
}

constexpr int Since(int start, int now) { return Later(now, -std::int64_t{start}); }

}  // namespace game
