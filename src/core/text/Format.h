#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace game {

/// One value to be written as text: a text, number, truth value, enumerator, exception, anything with `ToString()`,
/// or nothing. It borrows the texts it is given, so it is for parameters only.
class FormatArg {
 public:
  FormatArg(std::nullptr_t) {}
  FormatArg(const char* text) {
    if (text != nullptr) value_ = std::string_view(text);
  }
  FormatArg(std::string_view text) : value_(text) {}
  FormatArg(const std::string& text) : value_(std::string_view(text)) {}
  FormatArg(const std::exception& error) : FormatArg(error.what()) {}
  FormatArg(char letter) : value_(std::string(1, letter)) {}
  FormatArg(float number) : value_(number) {}
  FormatArg(double number) : value_(number) {}

  template <std::integral T>
  FormatArg(T number) {
    if constexpr (std::is_same_v<T, bool>) {
      value_ = std::string_view(number ? "True" : "False");
    } else {
      const auto bits = static_cast<std::make_unsigned_t<T>>(number);
      const bool negative = std::is_signed_v<T> && static_cast<std::int64_t>(number) < 0;
      value_ = Integer{negative ? 0 - static_cast<std::uint64_t>(number) : bits, bits, negative};
    }
  }

  template <class T>
  requires std::is_enum_v<T> FormatArg(T member) : FormatArg(static_cast<std::int64_t>(member)) {}

  template <class T>
  requires requires(const T& object) { std::string(object.ToString()); }
  FormatArg(const T& object) : value_(std::string(object.ToString())) {}

  bool isNull() const { return value_.index() == 0; }

  /// The text form. Numbers follow `format`: "D2", "F1", "N0", "X8", "G", or a picture such as "00" or "0.##".
  /// Without one, a float shows 7 significant digits and a double 15.
  std::string Text(std::string_view format = {}) const;

  struct Integer {
    std::uint64_t magnitude;
    std::uint64_t bits;  ///< in the width it came in, for hexadecimal
    bool negative;
  };

 private:
  std::variant<std::monostate, std::string_view, std::string, Integer, float, double> value_;
};

/// Fills the placeholders `{index[,width][:format]}`; doubled braces stand for one. Throws when `format` is
/// malformed or names a missing argument. The result does not depend on the locale.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// `Format("{0} of {1:F1}", 3, 4.25)` is "3 of 4.3".
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

inline std::string ToText(const FormatArg& value, std::string_view format = {}) { return value.Text(format); }

}  // namespace game
