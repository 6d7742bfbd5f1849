#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text is UTF-8, and may be malformed: a byte that belongs to no character counts as one U+FFFD.
namespace engine {

/// The character that begins at `offset`, which must lie inside `text`, and moves `offset` past it.
char32_t NextCharacter(std::string_view text, size_t& offset);

void AppendCharacter(std::string& text, char32_t character);

constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

/// The UTF-16 units of one character: 1 or 2.
constexpr size_t Utf16Length(char32_t character) { return character > 0xFFFF ? 2 : 1; }

/// The length in UTF-16 units, which is how texts are measured and indexed towards scripts.
size_t Utf16Length(std::string_view text);

/// The longest start of `text` that has at most `units` UTF-16 units and ends between characters.
std::string_view Utf16Prefix(std::string_view text, size_t units);

}  // namespace engine
