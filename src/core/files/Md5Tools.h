/*
 * Hashes a byte string held in memory through the engine's MD5 routine, keeping no state.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Md5.h"

namespace game {

class Md5Tools {
 public:
  /// 32 lower-case hexadecimal digits.
  static std::string GetMd5(std::string_view bytes) { return engine::Md5Hex(bytes); }
};

}  // namespace game
