#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

namespace game {

/// Byte order of numbers. Each conversion is its own inverse, so it serves for writing and for reading.
class Converter {
 public:
  template <class Number>
  static constexpr Number swapByteOrder(Number value) {
    auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(value);
    std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<Number>(bytes);
  }

  template <class Number>
  static constexpr Number GetBigEndian(Number value) {
    return std::endian::native == std::endian::big ? value : swapByteOrder(value);
  }

  template <class Number>
  static constexpr Number GetLittleEndian(Number value) {
    return std::endian::native == std::endian::little ? value : swapByteOrder(value);
  }

  /// Appends the bytes of `value` in the host's order.
  template <class Number>
  static void Append(std::string& bytes, Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  /// The number, in the host's order, at the start of `bytes`, which must be long enough.
  template <class Number>
  static Number Read(std::string_view bytes) {
    Number value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }
};

}  // namespace game
