/*
 * Turns bottom-up RGBA rows into a PNG in memory: it checks the size, flips the rows while
 * dropping alpha, then lets stb_image_write append its output to a string.
 */
#include "engine/platform/Png.h"

#include <vector>

#include <stb_image_write.h>

#include "engine/base/Error.h"

namespace engine {

std::string EncodePng(int width, int height, std::span<const std::uint8_t> pixels) {
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  // The signs are tested first, since a negative width has already wrapped to a huge `rowBytes`.
  if (width <= 0 || height <= 0 || pixels.size() != rowBytes * height) throw Error("The picture's size is wrong");

  std::vector<std::uint8_t> rgb;
  rgb.reserve(pixels.size());
  // PNG stores the top row first, so the last source row is copied first.
  for (int row = height - 1; row >= 0; --row) {
    const auto source = pixels.subspan(row * rowBytes, rowBytes);
    for (auto pixel = source.begin(); pixel != source.end(); pixel += 4) rgb.insert(rgb.end(), pixel, pixel + 3);
  }

  std::string png;
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
  };
  // A stride of 0 means tightly packed rows, here `width * 3` bytes.
  if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), 0)) throw Error("Cannot encode the picture");
  return png;
}

}  // namespace engine
