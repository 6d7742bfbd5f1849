#pragma once

#include <string>

#include <fmt/core.h>

namespace support {

/// Lua source that sets `pattern` to a format for strings of `bytes` bytes in a Lua state, with six digits to fill.
/// A string takes 24 bytes besides its characters and the zero after them. Lua hashes a long one by every step-th
/// character from its end only, so the digits stand there.
inline constexpr const char* kStringPattern = R"(
      local length = bytes - 24 - 1
      local step, characters = floor(length / 32) + 1, {}
      for at = 1, length do characters[at] = "x" end
      for digit = 0, 5 do characters[length - digit * step] = "%d" end
      local pattern = table.concat(characters))";

/// Lua source for the `i`-th string of `pattern`.
inline constexpr const char* kStringOf =
    "pattern:format(i % 10, floor(i / 10) % 10, floor(i / 100) % 10, floor(i / 1000) % 10, floor(i / 10000) % 10, "
    "floor(i / 100000) % 10)";

/// A script that makes `count` strings for each class of a Lua state's small blocks that strings fit, keeps the first
/// `kept` of each class in the global table `kept`, drops the others and collects.
inline std::string SmallStrings(int count, int kept = 0) {
  return fmt::format(R"(
    kept = {{}}
    local strings, made, floor = {{}}, 0, math.floor
    for bytes = 32, 256, 16 do {}
      for i = 1, {} do
        local text = {}
        made = made + 1
        if i <= {} then kept[#kept + 1] = text else strings[made] = text end
      end
    end
    strings = nil
    collectgarbage())",
                     kStringPattern, count, kStringOf, kept);
}

/// A script that makes `count` strings of each size that a Lua state keeps among its small blocks, one size after the
/// other, keeps every `keepEvery`-th in the global table `kept`, and collects the others before the next size: the
/// survivors lie spread over all the memory that the strings took.
inline std::string SpreadStrings(int count, int keepEvery) {
  return fmt::format(R"(
    kept = {{}}
    local floor = math.floor
    for bytes = 32, 256, 16 do {}
      local strings = {{}}
      for i = 1, {} do
        local text = {}
        if i % {} == 0 then kept[#kept + 1] = text else strings[i] = text end
      end
      strings = nil
      collectgarbage()
    end)",
                     kStringPattern, count, kStringOf, keepEvery);
}

}  // namespace support
