#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: RGBA rows from the bottom up.
struct Bitmap {
  static constexpr int kMaxSize = 8192;

  /// The picture of a PNG or JPEG file. Throws when it is neither, or is larger than `kMaxSize`. Any thread may call
  /// it.
  static Bitmap Decode(std::string_view file);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace engine
