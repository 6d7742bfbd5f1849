/*
 * Keeps a fixed-point number in one int, so that sums are integer sums and floats appear only on
 * the way in and out.
 */
#pragma once

#include <string>

#include "core/math/Rounding.h"
#include "core/math/Wrapping.h"
#include "core/text/Format.h"

namespace game {

/// A number in thousandths.
struct VInt : FixedPointScale {
  int i = 0;

  constexpr VInt() = default;
  // An int is taken as raw thousandths and converts silently, while a float counts units:
  // `VInt(2)` is 0.002, `VInt(2.0F)` is 2.
  constexpr VInt(int thousandths) : i(thousandths) {}
  explicit VInt(float units) : i(ToThousandths(units)) {}

  constexpr float scalar() const { return FromThousandths(i); }
  constexpr explicit operator float() const { return scalar(); }
  // Gives the raw thousandths, unlike the float conversion: 1500 here is 1.5 there.
  constexpr explicit operator std::int64_t() const { return i; }

  static constexpr VInt Min(VInt a, VInt b) { return a.i < b.i ? a : b; }
  static constexpr VInt Max(VInt a, VInt b) { return a.i > b.i ? a : b; }

  constexpr int GetHashCode() const { return i; }
  std::string ToString() const { return ToText(scalar()); }

  friend constexpr VInt operator+(VInt a, VInt b) { return *(W32(a.i) + b.i); }
  friend constexpr VInt operator-(VInt a, VInt b) { return *(W32(a.i) - b.i); }
  friend constexpr bool operator==(VInt a, VInt b) { return a.i == b.i; }
};

}  // namespace game
