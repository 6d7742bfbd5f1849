#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Cutting and comparing text. Views point into the text given; letter case is that of ASCII.
namespace game {

/// Without the white space at both ends: every character of the Unicode white-space categories.
std::string_view Trim(std::string_view text);
/// Without the white space that may surround a number: ASCII's.
std::string_view TrimNumberSpace(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The lines that are not empty, without their "\n" or "\r\n".
std::vector<std::string_view> SplitLines(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Lets a hash table keyed by `std::string` be searched with a view; use it with `std::equal_to<>`.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

}  // namespace game
