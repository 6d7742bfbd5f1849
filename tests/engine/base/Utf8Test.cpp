/*
 * Checks UTF-8 helpers that count in UTF-16 units, and how they take malformed input.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

TEST(Utf8, CountsUtf16UnitsAndTakesAStrayByteAsOne) {
  EXPECT_EQ(Utf16Length("a汉😀"), 4u);
  EXPECT_EQ(Utf16Length("\xE6\xB1z\xFF"), 4u);
}

TEST(Utf8, APrefixNeverCutsACharacter) {
  // Indexed by units: two still give one character, as the emoji needs units 2 and 3 together.
  const std::string_view prefixes[] = {"", "汉", "汉", "汉😀", "汉😀z", "汉😀z"};
  for (size_t units = 0; units < std::size(prefixes); ++units) EXPECT_EQ(Utf16Prefix("汉😀z", units), prefixes[units]);
}

TEST(Utf8, WhatIsNoCharacterIsAppendedAsTheReplacement) {
  std::string text;
  for (const char32_t character : {U'😀', char32_t{0xD800}, char32_t{0x110000}}) AppendCharacter(text, character);
  EXPECT_EQ(text, "😀\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
