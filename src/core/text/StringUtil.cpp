/*
 * Offers text helpers over the UTF-8 decoder, the number parsers and RE2: cleaning bytes,
 * measuring width, reading numbers with a fallback of 0, and wildcard search.
 */
#include "core/text/StringUtil.h"

#include <algorithm>

#include <re2/re2.h>

#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/base/Error.h"
#include "engine/base/Utf8.h"

namespace game {

std::string StringUtil::ByteToString(std::string_view memory) {
  std::string text;
  text.reserve(memory.size());
  for (std::size_t at = 0; at < memory.size();) engine::AppendCharacter(text, engine::NextCharacter(memory, at));
  return text;
}

int StringUtil::GetGBLength(std::string_view str) {
  int width = 0;
  for (std::size_t at = 0; at < str.size();) {
    const char32_t letter = engine::NextCharacter(str, at);
    const bool narrow = (letter >= 0x0001 && letter <= 0x007E) || (letter >= 0xFF60 && letter <= 0xFF9F);
    // "A" counts 1 and a Chinese character 2. A character that takes two UTF-16 units, such as an
    // emoji, counts 4.
    width += narrow ? 1 : 2 * static_cast<int>(engine::Utf16Length(letter));
  }
  return width;
}

int StringUtil::ToInt(std::string_view pValue) { return ParseInt(pValue).value_or(0); }
float StringUtil::ToFloat(std::string_view pValue) { return ParseFloat(pValue).value_or(0); }

bool StringUtil::IsMatchString(std::string_view str, std::string_view pattern) {
  RE2::Options options(RE2::Quiet);
  options.set_case_sensitive(false);
  // "a*b?" becomes "a.*b.", and other regular expression signs keep their meaning.
  const RE2 expression(ReplaceAll(ReplaceAll(pattern, "*", ".*"), "?", "."), options);
  if (!expression.ok()) throw engine::Error("Bad pattern \"{}\": {}", pattern, expression.error());
  // A match anywhere in the text is enough, so "ell" finds "Hello"; a pattern needs "^" and "$" to
  // cover the whole.
  return RE2::PartialMatch(str, expression);
}

bool StringUtil::IsMatchString(std::span<const std::string> strArray, std::string_view pattern) {
  // The pattern is compiled anew for each string tried, up to the first match. An empty list gives
  // false without compiling it, so even a malformed pattern does not throw then.
  return std::any_of(strArray.begin(), strArray.end(), [&](const auto& str) { return IsMatchString(str, pattern); });
}

}  // namespace game
