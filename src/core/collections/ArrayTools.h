#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/base/Error.h"

namespace game {

class ArrayTools {
 public:
  /// The next capacity of a growing array: it doubles while small, then grows in steps.
  static constexpr int EnsureCapacity(int currentCapacity, int minCapacity) {
    constexpr int kFirst = 4;
    constexpr int kStep = 256;
    return std::max(minCapacity, currentCapacity <= 0 ? kFirst : currentCapacity + std::min(currentCapacity, kStep));
  }

  /// Throws unless 0 <= `index` < `count`.
  static void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw engine::Error("index is out of range.");
  }

  /// Copies a whole collection into `array` from `arrayIndex` on; throws when it does not fit.
  template <class Collection, class Array>
  static void CopyTo(const Collection& items, Array& array, int arrayIndex) {
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < items.Count()) {
      throw engine::Error("ArrayIndex = {0}, array.Length={1}", arrayIndex, std::size(array));
    }
    for (const auto& item : items) array[arrayIndex++] = item;
  }
};

}  // namespace game
