#pragma once

#include <string>

#include <fmt/core.h>

namespace support {

/// A script that makes `count` strings for each class of a Lua state's small blocks that strings fit, keeps the first
/// `kept` of each class in the global table `kept`, drops the others and collects.
inline std::string SmallStrings(int count, int kept = 0) {
  return fmt::format(R"(
    kept = {{}}
    local strings, made, floor = {{}}, 0, math.floor
    for bytes = 32, 256, 16 do
      -- A string takes 24 bytes besides its characters and the zero after them. Lua hashes a long one by every
      -- step-th character from its end only, so the digits of the number stand there.
      local length = bytes - 24 - 1
      local step, characters = floor(length / 32) + 1, {{}}
      for at = 1, length do characters[at] = "x" end
      for digit = 0, 5 do characters[length - digit * step] = "%d" end
      local pattern = table.concat(characters)
      for i = 1, {} do
        local text = pattern:format(i % 10, floor(i / 10) % 10, floor(i / 100) % 10, floor(i / 1000) % 10,
                                    floor(i / 10000) % 10, floor(i / 100000) % 10)
        made = made + 1
        if i <= {} then kept[#kept + 1] = text else strings[made] = text end
      end
    end
    strings = nil
    collectgarbage())",
                     count, kept);
}

}  // namespace support
