/*
 * Trims, splits, replaces and compares text byte by byte, which works on UTF-8 because separators
 * and letter case are treated as ASCII. Trimming and splitting return views, so the text given
 * must outlive them, while replacing and case mapping build new strings.
 */
#include "core/text/Text.h"

#include <algorithm>
#include <span>

namespace game {
namespace {

// Bytes outside A to Z, those of multibyte UTF-8 characters among them, pass unchanged.
char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }
char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

/// Every character whose Unicode category is white space, as UTF-8, the ASCII ones first. No continuation byte
/// begins one, so what is cut off is always whole characters.
constexpr std::string_view kWhiteSpaceCharacters[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
constexpr std::span<const std::string_view> kWhiteSpace(kWhiteSpaceCharacters);
// Must equal the number of ASCII entries that lead the table, since TrimNumberSpace takes just
// that many from its front.
constexpr std::size_t kAsciiSpaces = 6;

std::string_view TrimOf(std::string_view text, std::span<const std::string_view> spaces) {
  const auto leading = [&] {
    return std::ranges::find_if(spaces, [&](auto space) { return text.starts_with(space); });
  };
  const auto trailing = [&] { return std::ranges::find_if(spaces, [&](auto space) { return text.ends_with(space); }); };
  // The search starts over after every cut, so mixed white space goes in whatever order it stands.
  // Emptied text matches no entry, which ends both loops.
  for (auto space = leading(); space != spaces.end(); space = leading()) text.remove_prefix(space->size());
  for (auto space = trailing(); space != spaces.end(); space = trailing()) text.remove_suffix(space->size());
  return text;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), map);
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) { return TrimOf(text, kWhiteSpace); }

std::string_view TrimNumberSpace(std::string_view text) { return TrimOf(text, kWhiteSpace.first(kAsciiSpaces)); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // "a,,b" gives "a", "" and "b". Empty text gives one empty piece, and a separator at the end
    // gives an empty last piece.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  for (std::string_view& line : lines) {
    // The carriage return goes before empty lines are erased, so that a blank line ending in
    // "\r\n" is dropped as well.
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  std::erase(lines, std::string_view());
  return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty search text would be found at the start for ever, so the loop is skipped and the text
  // comes back as it was.
  while (!from.empty()) {
    const std::size_t at = text.find(from);
    if (at == std::string_view::npos) break;
    // What has been put in is not searched again: replacing "a" by "aa" turns "aba" into "aabaa".
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }
std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Passing both ends makes texts of different lengths unequal without reading past the shorter
  // one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace game
