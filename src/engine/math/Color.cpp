/*
 * Turns text into colours and describes both colour types to the class system, with their fields,
 * constructors, constants and operators. Text after `#` goes straight to `ParseHex`; a colour name
 * is first looked up for its digits and then takes the same path, so both give bytes divided by
 * 255.
 */
#include "engine/math/Color.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/math/DescribeValue.h"

namespace engine {
namespace {

// Names must be in lower case, since only the caller's text is lowered. Shades can differ from the
// constants of `Color`: "green" is 008000 here, while `Color::green()` has the full channel, which
// is "lime" here.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "00ffff"},     {"black", "000000"},     {"blue", "0000ff"},   {"brown", "a52a2a"},   {"cyan", "00ffff"},
    {"darkblue", "00008b"}, {"fuchsia", "ff00ff"},   {"gray", "808080"},   {"green", "008000"},   {"grey", "808080"},
    {"lime", "00ff00"},     {"lightblue", "add8e6"}, {"maroon", "800000"}, {"magenta", "ff00ff"}, {"navy", "000080"},
    {"olive", "808000"},    {"orange", "ffa500"},    {"purple", "800080"}, {"red", "ff0000"},     {"silver", "c0c0c0"},
    {"teal", "008080"},     {"white", "ffffff"},     {"yellow", "ffff00"}};

std::optional<Color> ParseHex(std::string_view digits) {
  const std::size_t size = digits.size();
  if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
  const std::size_t width = size > 4 ? 2 : 1;
  // Opacity starts at 255, so three or six digits give an opaque colour.
  std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
  for (std::size_t i = 0; i < size / width; ++i) {
    const char* first = digits.data() + i * width;
    // Stopping short of `width` means a character that is no hex digit, as in "1g".
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
    // Doubles the digit: f becomes ff and 8 becomes 88, so `#f80` equals `#ff8800`.
    if (width == 1) channels[i] = static_cast<std::uint8_t>(channels[i] * 0x11);
  }
  return Color(Color32(channels[0], channels[1], channels[2], channels[3]));
}

template <class C>
void DescribeChannels(meta::Class<C>& c) {
  using Channel = decltype(C::r);
  DescribeValue(c);
  c.template Constructor<Channel, Channel, Channel, Channel>();
  c.template Constructor<Channel, Channel, Channel>();
  c.template Field<&C::r>("r", Saved | Script);
  c.template Field<&C::g>("g", Saved | Script);
  c.template Field<&C::b>("b", Saved | Script);
  c.template Field<&C::a>("a", Saved | Script);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  // The text's letter is taken as `unsigned char`, because `std::tolower` is undefined for most
  // negative values, which a plain `char` may hold.
  const auto sameLetter = [](char lower, unsigned char any) { return lower == std::tolower(any); };
  for (const auto& [name, digits] : kNamedColors) {
    // Both ends are given, so the lengths must match too: "re" and "redd" find nothing.
    if (std::equal(name.begin(), name.end(), text.begin(), text.end(), sameLetter)) return ParseHex(digits);
  }
  return std::nullopt;
}

void Color::Describe(meta::Class<Color>& c) {
  DescribeChannels(c);
  c.Static("New", [](Color32 bytes) { return Color(bytes); });
  c.Constant("clear", clear());
  c.Constant("white", white());
  c.Constant("black", black());
  c.Constant("gray", gray());
  c.Constant("red", red());
  c.Constant("green", green());
  c.Constant("blue", blue());
  c.Constant("yellow", yellow());
  c.Constant("cyan", cyan());
  c.Constant("magenta", magenta());
  c.Static<&Parse>("Parse");
  c.Static<&Lerp>("Lerp");
  // Sums and differences are not clamped: white plus white has 2 in each channel, opacity
  // included, and white minus white has opacity 0.
  c.Method("__add", [](Color p, Color q) { return p + q; });
  c.Method("__sub", [](Color p, Color q) { return p - q; });
  c.Method("__mul", [](Color p, Color q) { return p * q; });
  c.Method("__mul", [](Color p, float s) { return p * s; });
  c.Method("__tostring", [](Color p) { return NumbersText({p.r, p.g, p.b, p.a}); });
}

void Color32::Describe(meta::Class<Color32>& c) {
  DescribeChannels(c);
  c.Constructor<Color>();
  // Two digits for each channel, opacity last, in a form that `Color::Parse` reads: (255, 136, 0,
  // 255) gives `#ff8800ff`.
  c.Method("__tostring", [](Color32 p) { return fmt::format("#{:02x}{:02x}{:02x}{:02x}", p.r, p.g, p.b, p.a); });
}

}  // namespace engine
