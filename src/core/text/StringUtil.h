#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// Small text operations that never fail on the text they are given. Bytes travel in strings too.
class StringUtil {
 public:
  /// Decodes UTF-8: bad sequences become U+FFFD, a byte-order mark stays.
  static std::string ByteToString(std::string_view memory);
  static std::string StringToByte(std::string_view text) { return ByteToString(text); }
  static std::string ConvertToUtf8(std::string_view str) { return ByteToString(str); }

  /// The display width: 1 for ASCII and half-width katakana, 2 for every other UTF-16 unit.
  static int GetGBLength(std::string_view str);

  /// 0 for a text that does not parse.
  static int ToInt(std::string_view pValue);
  static float ToFloat(std::string_view pValue);

  /// Searches `str`, ignoring case, for a regular expression in which "*" and "?" are wildcards.
  /// Throws when the pattern is malformed.
  static bool IsMatchString(std::string_view str, std::string_view pattern);
  static bool IsMatchString(std::span<const std::string> strArray, std::string_view pattern);
};

}  // namespace game
