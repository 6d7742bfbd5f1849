/*
 * Checks formatting, parsing, trimming and the smaller string helpers, mostly as tables of input
 * and expected text. Formatting turns a value into text by a format code and throws on a malformed
 * one, whereas parsing returns an empty optional for text it cannot take whole. Text is UTF-8, so
 * several cases concern characters of more than one byte and broken sequences.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/text/ExtendedString.h"
#include "core/text/Format.h"
#include "core/text/Parse.h"
#include "core/text/StringUtil.h"
#include "core/text/Text.h"
#include "engine/base/Error.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Format, FillsPlaceholdersWithWidthsAndKeepsDoubledBraces) {
  // In "{{{2}}}" the outer pairs become single braces and the inner ones enclose placeholder 2.
  EXPECT_EQ(Format("{1}{0}{1} {{{2}}}", "a", 'b', true), "bab {True}");
  // Width counts characters, not bytes: the three-byte character gets three blanks to fill 4. A
  // negative width pads on the right.
  EXPECT_EQ(Format("[{0,4}|{0,-4}|{1,6:F1}|{2}]", "汉", 2.25, nullptr), "[   汉|汉   |   2.3|]");
  EXPECT_EQ(Format("no placeholder", 1), "no placeholder");
}

TEST(Format, RefusesMalformedFormats) {
  // "D" is for integers, so "{0:D2}" fails with 1.5 although it suits 7 below.
  for (const char* format : {"{", "}", "a}b", "{}", "{1}", "{-1}", "{x}", "{0,}", "{0,99999999}", "{0:Q}", "{0:D2}"}) {
    EXPECT_THROW(Format(format, 1.5), engine::Error) << format;
  }
}

TEST(Format, WritesNumbers) {
  // Rounding starts from the short decimal form, halves away from zero: 2.675F is stored slightly
  // below 2.675 yet gives 2.68. A result that rounds to zero loses its minus sign. "D3" counts
  // digits without the sign, "P" multiplies by 100, and "X" shows a negative int in its 32 bits.
  const struct {
    FormatArg value;
    const char* format;
    const char* text;
  } cases[] = {{7, "D2", "07"},
               {-7, "D3", "-007"},
               {INT64_MIN, "", "-9223372036854775808"},
               {-1, "X", "FFFFFFFF"},
               {10, "x2", "0a"},
               {500, "F2", "500.00"},
               {-1234567, "N0", "-1,234,567"},
               {5, "00", "05"},
               {12.3456F, "F3", "12.346"},
               {2.675F, "F", "2.68"},
               {999.996, "F2", "1000.00"},
               {0.5, "F0", "1"},
               {0.05, "F1", "0.1"},
               {0.0096, "F3", "0.010"},
               {-0.0001, "F2", "0.00"},
               {0.1234, "P1", "12.3 %"},
               {-12, "P0", "-1,200 %"},
               {0.005, "0.0%", "0.5%"},
               {12345, "E2", "1.23E+004"},
               {-0.00125, "e", "-1.250000e-003"},
               {1.5, "0.##x", "1.5x"},
               {1500 * 0.001F, "", "1.5"},
               {0.1 + 0.2, "", "0.3"},
               {1e10F, "", "1E+10"},
               {-std::numeric_limits<float>::infinity(), "F2", "-Infinity"}};
  for (const auto& test : cases) EXPECT_EQ(ToText(test.value, test.format), test.text);
}

TEST(Parse, TakesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12\r\n"), 12);
  EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
  for (const char* text : {"", "+", "+-1", "12abc", "1.0", "2147483648", "0x10"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_EQ(ParseFloat("-.5e1"), -5.0F);
  // A value too small for a float becomes zero, but one too large, such as 1e40, is refused.
  EXPECT_EQ(ParseFloat("1e-60"), 0.0F);
  for (const char* text : {"nan", "inf", "1e40", "1f"}) EXPECT_FALSE(ParseFloat(text)) << text;
  EXPECT_EQ(ParseBool(" TRUE"), true);
  EXPECT_FALSE(ParseBool("1").has_value());
}

TEST(Text, TrimsUnicodeWhiteSpaceOnly) {
  // U+200B and U+FEFF are not white space and stay. So do stray bytes: E3 80 is a cut-off U+3000,
  // and A0 and C2 are the halves of U+00A0 in the wrong places.
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {{" \t\r\n\v\fkey\t ", "key"},
               {"\u3000\u00A0key = value\u2028\u0085", "key = value"},
               {"\u2000\u200A\u202F\u205F\u1680\u2029", ""},
               {"\u200Bkey\uFEFF", "\u200Bkey\uFEFF"},
               {"\u3000\xE3\x80", "\xE3\x80"},
               {"\xA0key\xC2", "\xA0key\xC2"}};
  for (const auto& test : cases) EXPECT_EQ(Trim(test.text), test.trimmed) << test.text;
  EXPECT_FALSE(ParseInt("\u300012").has_value()) << "numbers allow ASCII white space only";
  EXPECT_EQ(ParseBool("\u3000true\u00A0"), true);
}

TEST(Text, CutsAndJoins) {
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  // Split keeps empty pieces, while SplitLines drops empty lines but not one that holds a blank.
  EXPECT_THAT(SplitLines("a\r\n\r\n \nb"), ElementsAre("a", " ", "b"));
  // Inserted text is not searched again, or replacing "a" by "aa" would never end.
  EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
  EXPECT_EQ(ExtendedString::JoinEx(", ", std::vector<std::optional<int>>{1, {}, 2}), "1, 2");
}

TEST(StringUtil, MeasuresMendsAndMatches) {
  EXPECT_EQ(StringUtil::GetGBLength("aあｱ😀"), 8);
  EXPECT_EQ(StringUtil::ByteToString("\xFFz\xE6"), "\uFFFDz\uFFFD");
  EXPECT_EQ(StringUtil::ToInt("12abc"), 0);
  // "?" stands for one character and "*" for any run. Case is ignored and the match may begin
  // anywhere unless "^" ties it to the start.
  EXPECT_TRUE(StringUtil::IsMatchString("xHello", "h?l*o"));
  EXPECT_FALSE(StringUtil::IsMatchString(std::vector<std::string>{"a", "xhello"}, "^h*"));
  EXPECT_THROW(StringUtil::IsMatchString("a", "("), engine::Error);
}

}  // namespace
}  // namespace game
