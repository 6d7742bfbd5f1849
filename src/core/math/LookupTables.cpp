/*
 * Fills integer tables of acos, atan2, sine and cosine through one shared template, and turns an
 * angle given as a fraction into a table position.
 */
#include "core/math/LookupTables.h"

#include <cmath>
#include <numbers>

#include "core/math/Rounding.h"
#include "core/math/VFactor.h"

namespace game {
namespace {

constexpr double kTurnStep = 2 * std::numbers::pi / SinCosLookupTable::COUNT;

/// Every lambda has a type of its own, and so a table of its own.
template <int kCount, class Rule>
const std::array<int, kCount>& Tabulated(Rule rule) {
  static const auto table = [rule] {
    std::array<int, kCount> entries{};
    for (int k = 0; k < kCount; ++k) entries[k] = RoundToInt(rule(k) * SinCosLookupTable::FACTOR);
    return entries;
  }();
  return table;
}

}  // namespace

const std::array<int, AcosLookupTable::COUNT + 1>& AcosLookupTable::table() {
  // `k` is a double so that the division keeps its fraction: entry 768 is acos(0.5), stored as
  // 10472.
  return Tabulated<COUNT + 1>([](double k) { return std::acos((k - HALF_COUNT) / HALF_COUNT); });
}

const std::array<int, Atan2LookupTable::COUNT>& Atan2LookupTable::table() {
  return Tabulated<COUNT>([](int k) { return std::atan2(k >> BITS, k % DIM); });
}

const std::array<int, SinCosLookupTable::COUNT>& SinCosLookupTable::sin_table() {
  return Tabulated<COUNT>([](int k) { return std::sin(k * kTurnStep); });
}

const std::array<int, SinCosLookupTable::COUNT>& SinCosLookupTable::cos_table() {
  return Tabulated<COUNT>([](int k) { return std::cos(k * kTurnStep); });
}

int SinCosLookupTable::getIndex(std::int64_t nom, std::int64_t den) {
  // `NOM_MUL` carries the 10000 that is also the denominator of `twoPi`, and multiplying first
  // keeps fractions of a turn. The mask folds whole turns and negatives into the table: -15708 /
  // 10000 gives -1024, then 3072.
  return static_cast<int>(*(W64(nom) * NOM_MUL / (W64(den) * VFactor::twoPi.nom)) & MASK);
}

}  // namespace game
