#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reading numbers from text, whatever the locale. White space around the number and one sign are allowed;
/// anything else in the text, or a value that does not fit, gives nothing.
namespace game {

std::optional<int> ParseInt(std::string_view text);
std::optional<unsigned> ParseUInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

/// Decimal or exponent notation; the result is always finite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace game
