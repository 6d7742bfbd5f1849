/*
 * Turns templates and values into text. FormatList copies plain characters and hands each
 * placeholder to FillField, which picks the argument, asks its Text for the form and pads it.
 * Numbers go on to WriteNumber, which chooses between letter formats and pictures. The fixed,
 * percent and picture forms pass through Decimal, a pair of digit strings, so rounding to places,
 * percent and grouping work on text rather than by arithmetic. A malformed template throws
 * engine::Error.
 */
#include "core/text/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/base/Error.h"
#include "engine/base/Utf8.h"

namespace game {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMostPrecision = 99;
constexpr int kWidestField = 10'000;

/// A number's digits on both sides of the point.
struct Decimal {
  bool negative;
  std::string whole;
  std::string fraction;
};

Decimal ToDecimal(const FormatArg::Integer& number, int places) {
  return {number.negative, std::to_string(number.magnitude), std::string(places, '0')};
}

/// Rounds as a reader would round the number's short text form: halves go away from zero.
template <std::floating_point T>
Decimal ToDecimal(T number, int places) {
  const int significant = std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits;
  // For 4.25 as a double this is "4.25000000000000e+00". Going by 15 digits is also what makes
  // 2.675 round to 2.68 at two places, though the stored binary value lies slightly below it.
  const std::string scientific = fmt::format("{:.{}e}", std::fabs(number), significant - 1);
  const std::size_t mark = scientific.find('e');
  const int exponent = *ParseInt(scientific.substr(mark + 1));

  // The leading zeros are the units digit of a small number, and room for a carry.
  std::string digits = std::string(std::max(1, -exponent), '0') + scientific[0] + scientific.substr(2, mark - 2);
  // Counts the digits before the decimal point, leading zero included. For 4.25 with one place the
  // digits are cut to "0425"; the last 5 only decides the rounding, and "042" becomes "043", read
  // as 4 and 3.
  const std::size_t point = std::max(exponent + 2, 1);
  digits.resize(point + places + 1, '0');
  bool carry = digits.back() >= '5';
  digits.pop_back();
  // The leading zero stops the carry at the latest: 9.96 with one place goes from "099" to "100",
  // giving 10.0.
  for (auto digit = digits.rbegin(); carry; ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t start = std::min(first, point - 1);
  // The sign goes when only zeros remain, so -0.04 with one place is "0.0".
  return {number < 0 && first != std::string::npos, digits.substr(start, point - start), digits.substr(point)};
}

std::string Write(Decimal number, std::size_t leastDigits, bool grouped) {
  std::string& whole = number.whole;
  // A picture without "0" before the point drops the units zero: 0.5 under "#.##" is ".5".
  if (leastDigits == 0 && whole == "0") whole.clear();
  if (whole.size() < leastDigits) whole.insert(0, leastDigits - whole.size(), '0');
  // Works from the right, so an inserted comma does not shift the positions still to come: 1234567
  // becomes "1234,567", then "1,234,567".
  for (std::size_t at = whole.size(); grouped && at > 3; at -= 3) whole.insert(at - 3, 1, ',');
  return (number.negative ? "-" : "") + whole + (number.fraction.empty() ? "" : ".") + number.fraction;
}

double AsDouble(const FormatArg::Integer& number) {
  return static_cast<double>(number.magnitude) * (number.negative ? -1 : 1);
}
double AsDouble(double number) { return number; }

/// Moves the digits, since a product could round or overflow.
template <class Number>
Decimal ToPercent(const Number& number, int places) {
  // The move uses up the two extra places: 0.1234 with one place starts as "0" and "123", becomes
  // "012" and "3", and loses its leading zero to give 12.3.
  Decimal decimal = ToDecimal(number, places + 2);
  decimal.whole += decimal.fraction.substr(0, 2);
  decimal.fraction.erase(0, 2);
  decimal.whole.erase(0, std::min(decimal.whole.find_first_not_of('0'), decimal.whole.size() - 1));
  return decimal;
}

/// The exponent has at least three digits.
std::string WriteScientific(double number, int places, char letter) {
  const std::string text = fmt::format("{:.{}e}", number, places);
  const std::size_t mark = text.find('e');
  return fmt::format("{}{}{:+04}", text.substr(0, mark), letter, *ParseInt(text.substr(mark + 1)));
}

/// In a picture "0" is a digit that always shows and "#" one that shows when it matters; "%" asks for hundredths.
template <class Number>
std::string WritePicture(const Number& number, std::string_view picture) {
  const std::size_t begin = picture.find_first_of("0#");
  if (begin == std::string_view::npos) throw engine::Error("\"{}\" is not a format for this number", picture);
  const std::size_t end = std::min(picture.find_first_not_of("0#,.", begin), picture.size());
  const std::size_t point = std::min(picture.find('.', begin), end);
  const std::string_view whole = picture.substr(begin, point - begin);
  const std::string_view fraction = point < end ? picture.substr(point + 1, end - point - 1) : "";
  const auto zeros = [](std::string_view part) { return std::size_t(std::count(part.begin(), part.end(), '0')); };

  // Rounds to as many places as the picture has, then drops trailing zeros down to the number of
  // "0"s there. Under "0.0#", 1.5 is first 1.50 and then 1.5.
  const auto places = static_cast<int>(fraction.size());
  Decimal decimal = picture.find('%') == std::string_view::npos ? ToDecimal(number, places) : ToPercent(number, places);
  while (decimal.fraction.size() > zeros(fraction) && decimal.fraction.back() == '0') decimal.fraction.pop_back();
  const bool grouped = whole.find(',') != std::string_view::npos;
  return fmt::format("{}{}{}", picture.substr(0, begin), Write(decimal, zeros(whole), grouped), picture.substr(end));
}

template <class Number>
std::string WriteNumber(const Number& number, std::string_view format) {
  constexpr bool kWhole = std::is_same_v<Number, FormatArg::Integer>;
  if constexpr (!kWhole) {
    // These have no exponent for ToDecimal to read, so they must be caught first.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  }
  if (format.empty()) format = "G";
  // Parsing what follows the first character sorts the formats: ".##" from "0.##" is no integer
  // and goes to WritePicture at once, while "00" parses, matches no letter and gets there at the
  // end.
  const std::optional<int> precision = ParseInt(format.substr(1));
  if (format.size() > 1 && (!precision || *precision < 0 || *precision > kMostPrecision)) {
    return WritePicture(number, format);
  }

  const char kind = ToUpper(format.substr(0, 1))[0];
  if (kind == 'F' || kind == 'N') return Write(ToDecimal(number, precision.value_or(2)), 1, kind == 'N');
  if (kind == 'P') return Write(ToPercent(number, precision.value_or(2)), 1, true) + " %";
  if (kind == 'E') return WriteScientific(AsDouble(number), precision.value_or(6), format[0]);
  if constexpr (kWhole) {
    const int digits = std::max(precision.value_or(1), 1);
    if (kind == 'D' || kind == 'G') return Write(ToDecimal(number, 0), kind == 'D' ? digits : 1, false);
    if (format[0] == 'x') return fmt::format("{:0{}x}", number.bits, digits);
    if (format[0] == 'X') return fmt::format("{:0{}X}", number.bits, digits);
  } else if (kind == 'G') {
    const int digits = precision.value_or(std::is_same_v<Number, float> ? kFloatDigits : kDoubleDigits);
    // Catches negative zero too, which would otherwise show a minus.
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
  }
  return WritePicture(number, format);
}

/// `field` is what stands between the braces.
std::string FillField(std::string_view field, std::span<const FormatArg> args) {
  const std::size_t colon = field.find(':');
  const std::string_view head = field.substr(0, colon);
  // The comma is sought only before the colon, so in "{0:#,##0}" it belongs to the picture and not
  // to a width.
  const std::size_t comma = head.find(',');
  const auto index = ParseInt(head.substr(0, comma));
  const auto width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || !width || *width > kWidestField || *width < -kWidestField) {
    throw engine::Error("The placeholder {{{}}} is malformed", field);
  }
  if (*index < 0 || *index >= std::ssize(args)) throw engine::Error("The placeholder {{{}}} has no argument", field);

  std::string text = args[*index].Text(colon == std::string_view::npos ? "" : field.substr(colon + 1));
  if (*width == 0) return text;
  // The width counts UTF-16 units, not bytes. Longer text is not cut; "ab" gains three spaces in
  // front at width 5, and behind at -5.
  const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(engine::Utf16Length(text))), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::Text(std::string_view format) const {
  return std::visit(
      [format]<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
          return std::string(value);
        } else {
          return WriteNumber(value, format);
        }
      },
      value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char letter = format[at];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (at + 1 < format.size() && format[at + 1] == letter) {
      text += format[at++];
    } else {
      const std::size_t close = format.find('}', at);
      // The search starts at the brace itself, so a lone "}" finds its own position and is
      // refused, as is a "{" that is never closed.
      if (close == at || close == std::string_view::npos) throw engine::Error("Unmatched brace in \"{}\"", format);
      text += FillField(format.substr(at + 1, close - at - 1), args);
      at = close;
    }
  }
  return text;
}

}  // namespace game
