#pragma once

#include <string_view>

#include "core/log/DebugLog.h"
#include "core/text/TypeName.h"

namespace game {

/// Checks that write an error line instead of stopping the program.
class AssertTools {
 public:
  /// Says nothing, whatever the condition.
  static void IsTrue(bool /*condition*/) {}

  static void IsTrue(bool condition, std::string_view message) {
    if (!condition) DebugLog::Error(message);
  }

  static void Greater(int a, int b) {
    if (a <= b) DebugLog::Error("Expected: a > b, given: {0} <= {1}", a, b);
  }

  template <class T>
  static void IsNotNull(const T* obj) {
    if (obj == nullptr) DebugLog::Error("obj is null, type = {0}", FullTypeName(typeid(T)));
  }

  template <class T>
  static void IsNull(const T* obj) {
    if (obj != nullptr) DebugLog::Error("obj should be null, type = {0}", FullTypeName(typeid(T)));
  }
};

}  // namespace game
