/*
 * Decodes, encodes and measures UTF-8 text; both UTF-16 functions step through `NextCharacter`, so
 * they count malformed bytes alike.
 */
#include "engine/base/Utf8.h"

#include <iterator>

#include <utf8.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& offset) {
  const char* at = text.data() + offset;
  uint32_t character = 0;
  // The form that reports instead of throwing: a hostile text may be malformed throughout.
  if (utf8::internal::validate_next(at, text.data() + text.size(), character) != utf8::internal::UTF8_OK) {
    // `offset` moves even on failure, or a caller's loop would never get past a malformed byte.
    ++offset;
    return kReplacement;
  }
  offset = static_cast<size_t>(at - text.data());
  return character;
}

void AppendCharacter(std::string& text, char32_t character) {
  // A surrogate or a value above 0x10FFFF becomes U+FFFD here, since the unchecked append does not
  // test it.
  const bool valid = utf8::internal::is_code_point_valid(character);
  utf8::unchecked::append(valid ? character : kReplacement, std::back_inserter(text));
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t offset = 0; offset < text.size();) units += Utf16Length(NextCharacter(text, offset));
  return units;
}

std::string_view Utf16Prefix(std::string_view text, size_t units) {
  size_t end = 0;
  for (size_t offset = 0; offset < text.size(); end = offset) {
    const size_t length = Utf16Length(NextCharacter(text, offset));
    // With one unit left, a character above U+FFFF does not fit, and `end` still marks the end of
    // the one before.
    if (length > units) break;
    units -= length;
  }
  return text.substr(0, end);
}

}  // namespace engine
