/*
 * Does fraction arithmetic on two 64-bit fields and puts off any rounding until an integer or a
 * float is asked for. Sums and comparisons cross-multiply instead of dividing, so the fields grow
 * along a chain of operations unless `strip` shortens them. Whole numbers join in as n / 1.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "core/math/Wrapping.h"

namespace game {

/// The ratio `nom` / `den`. It is never reduced, and its products wrap in 64 bits.
struct VFactor {
  static const VFactor zero;
  static const VFactor one;
  static const VFactor pi;
  static const VFactor twoPi;
  static constexpr std::int64_t mask_ = INT64_MAX;
  static constexpr std::int64_t upper_ = (1 << 24) - 1;

  std::int64_t nom = 0;
  std::int64_t den = 0;

  constexpr VFactor() = default;
  constexpr VFactor(std::int64_t n, std::int64_t d) : nom(n), den(d) {}

  // Halves go away from zero, so 5/2 gives 3, where `integer` cuts it to 2; a zero `den` gives 0
  // in both.
  constexpr int roundInt() const { return Scaled(1, nom, den); }
  constexpr int integer() const { return static_cast<int>(*(W64(nom) / den)); }
  float single() const { return static_cast<float>(static_cast<double>(nom) / static_cast<double>(den)); }

  // Either field may carry the sign, so -1/-2 counts as positive.
  constexpr bool IsPositive() const { return nom != 0 && (nom > 0) == (den > 0); }
  constexpr bool IsNegative() const { return nom != 0 && (nom > 0) != (den > 0); }
  constexpr bool IsZero() const { return nom == 0; }
  constexpr VFactor Inverse() const { return {den, nom}; }

  /// Halves both fields while both magnitudes exceed `upper_`.
  void strip();

  int GetHashCode() const;
  std::string ToString() const;

  friend constexpr std::weak_ordering operator<=>(VFactor a, VFactor b) {
    const std::int64_t p = *(W64(a.nom) * b.den);
    const std::int64_t q = *(W64(b.nom) * a.den);
    // Multiplying by a negative denominator flips an inequality, so the sides swap when just one
    // is negative: 1/-2 against 1/3 gives p = 3 and q = -2, yet is the lesser.
    return (a.den > 0) == (b.den > 0) ? p <=> q : q <=> p;
  }
  friend constexpr bool operator==(VFactor a, VFactor b) { return std::is_eq(a <=> b); }
  friend constexpr std::weak_ordering operator<=>(VFactor a, std::int64_t n) { return a <=> VFactor(n, 1); }
  friend constexpr bool operator==(VFactor a, std::int64_t n) { return a == VFactor(n, 1); }

  friend constexpr VFactor operator+(VFactor a, VFactor b) {
    return {*(W64(a.nom) * b.den + W64(b.nom) * a.den), *(W64(a.den) * b.den)};
  }
  friend constexpr VFactor operator-(VFactor a) { return {*-W64(a.nom), a.den}; }
  friend constexpr VFactor operator-(VFactor a, VFactor b) { return a + -b; }
  friend constexpr VFactor operator+(VFactor a, std::int64_t n) { return a + VFactor(n, 1); }
  friend constexpr VFactor operator-(VFactor a, std::int64_t n) { return a - VFactor(n, 1); }
  friend constexpr VFactor operator*(VFactor a, std::int64_t n) { return {*(W64(a.nom) * n), a.den}; }
  // The divisor goes into `den`, sign included, so nothing is rounded: 1/2 over 3 is 1/6.
  friend constexpr VFactor operator/(VFactor a, std::int64_t n) { return {a.nom, *(W64(a.den) * n)}; }

  /// An integer on the left gives a rounded integer.
  friend constexpr int operator*(int i, VFactor a) { return Scaled(i, a.nom, a.den); }
};

// These are defined out here because the type is still incomplete inside its own body.
inline constexpr VFactor VFactor::zero{0, 1};
inline constexpr VFactor VFactor::one{1, 1};
inline constexpr VFactor VFactor::pi{31416, 10000};
inline constexpr VFactor VFactor::twoPi{62832, 10000};

}  // namespace game
