/*
 * Turns text into numbers and booleans. The number readers share one template that trims, reads
 * and then insists on a complete and finite result.
 */
#include "core/text/Parse.h"

#include <charconv>
#include <cmath>

#include "core/text/Text.h"

namespace game {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = TrimNumberSpace(text);
  // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
  // and therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Text left over, as in "12px", fails through the pointer check. "inf" and "nan" are read
  // without an error, so the finite check turns them away.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<unsigned> ParseUInt(std::string_view text) { return Parse<unsigned>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  if (const auto value = Parse<float>(text)) return value;
  // Too small for a float is zero, not a failure.
  const auto wide = Parse<double>(text);
  // A float read fails for too large and too small values alike, and the double tells them apart:
  // "1e-50" becomes 0, while "1e50" still gives nothing.
  if (wide && std::fabs(*wide) < 1) return static_cast<float>(*wide);
  return std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

}  // namespace game
