/*
 * Turns a PNG or JPEG file into RGBA pixels with stb_image. Cheap checks come before the costly
 * decode: the signature, then a PNG's chunk lengths, then the size in the header. Each failure
 * throws, and the last step turns the rows upside down.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>

#include <stb_image.h>

#include "engine/base/Error.h"
#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// The decoder sets aside as much memory as a chunk claims before it looks whether the file is that long.
void CheckPngChunks(std::string_view file) {
  constexpr size_t kSignature = 8;
  constexpr size_t kLengthTypeAndChecksum = 12;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum. A first chunk with
  // 13 bytes of data starts at 8, so the next starts at 8 + 13 + 12 = 33.
  for (size_t at = kSignature; at + 8 <= file.size() && file.substr(at + 4, 4) != "IEND";) {
    size_t length = 0;
    for (const char byte : file.substr(at, 4)) length = length << 8U | static_cast<uint8_t>(byte);
    // The loop condition keeps `at` below the file's size, so the subtraction cannot wrap.
    if (length > file.size() - at) throw Error("the image is corrupt: a chunk is longer than the file");
    at += length + kLengthTypeAndChecksum;
  }
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view file) {
  constexpr int kChannels = 4;
  if (!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8")) throw Error("it is no PNG or JPEG image");
  if (file.starts_with("\x89PNG")) CheckPngChunks(file);
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  const int length = ToInt(static_cast<double>(file.size()));

  // The header alone first: a small file can claim an enormous picture.
  int width = 0;
  int height = 0;
  // A header that cannot be read passes here and fails in the decode below.
  if (stbi_info_from_memory(bytes, length, &width, &height, nullptr) && std::max(width, height) > kMaxSize) {
    throw Error("the image is {} by {} pixels, and a side may have {}", width, height, kMaxSize);
  }
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> image(
      stbi_load_from_memory(bytes, length, &width, &height, nullptr, kChannels), stbi_image_free);
  if (!image) throw Error("the image is corrupt");

  const size_t rowSize = static_cast<size_t>(width) * kChannels;
  Bitmap bitmap{width, height, std::vector<uint8_t>(rowSize * height)};
  for (int row = 0; row < height; ++row) {
    // stb_image gives the top row first: of 3 rows, row 0 lands in row 2.
    std::copy_n(image.get() + row * rowSize, rowSize, bitmap.pixels.data() + (height - 1 - row) * rowSize);
  }
  return bitmap;
}

}  // namespace engine
