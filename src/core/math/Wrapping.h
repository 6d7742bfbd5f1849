#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace game {

/// A signed integer whose arithmetic wraps in its own width, and whose division never traps.
/// The two widths do not mix, so each formula says in which one it works.
template <std::signed_integral T>
class Wrapping {
 public:
  constexpr Wrapping(T value) : value_(value) {}
  template <class Other>
  constexpr explicit Wrapping(Wrapping<Other> other) : value_(static_cast<T>(*other)) {}

  constexpr T operator*() const { return value_; }

  friend constexpr Wrapping operator+(Wrapping a, Wrapping b) { return static_cast<T>(a.bits() + b.bits()); }
  friend constexpr Wrapping operator-(Wrapping a, Wrapping b) { return static_cast<T>(a.bits() - b.bits()); }
  friend constexpr Wrapping operator*(Wrapping a, Wrapping b) { return static_cast<T>(a.bits() * b.bits()); }
  friend constexpr Wrapping operator-(Wrapping a) { return static_cast<T>(0 - a.bits()); }

  /// Truncates toward zero; a zero divisor gives 0.
  friend constexpr Wrapping operator/(Wrapping a, Wrapping b) {
    if (*b == 0) return 0;
    return *b == -1 ? -a : Wrapping(*a / *b);
  }

 private:
  constexpr auto bits() const { return static_cast<std::make_unsigned_t<T>>(value_); }

  T value_;
};

using W32 = Wrapping<std::int32_t>;
using W64 = Wrapping<std::int64_t>;

/// The nearest quotient, halves going away from zero; a zero divisor gives 0.
template <class T>
constexpr T RoundedDivide(Wrapping<T> a, std::type_identity_t<Wrapping<T>> b) {
  const Wrapping<T> half = b / 2;
  return *(((*a ^ *b) < 0 ? a - half : a + half) / b);
}

/// `value` × `nom` / `den`, worked out in 64 bits, rounded, and cut back to 32.
constexpr int Scaled(int value, std::int64_t nom, std::int64_t den) {
  return static_cast<int>(RoundedDivide(W64(value) * nom, den));
}

}  // namespace game
