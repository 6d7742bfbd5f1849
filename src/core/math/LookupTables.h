#pragma once

#include <array>
#include <cstdint>

/// Trigonometry in ten-thousandths. Each table is worked out on first use.
namespace game {

struct AcosLookupTable {
  static constexpr int COUNT = 1024;
  static constexpr int HALF_COUNT = COUNT >> 1;

  /// The angles of the cosines from -1 to 1.
  static const std::array<int, COUNT + 1>& table();
};

struct Atan2LookupTable {
  static constexpr int BITS = 7;
  static constexpr int BITS2 = BITS << 1;
  static constexpr int MASK = (1 << BITS2) - 1;
  static constexpr int COUNT = MASK + 1;
  static constexpr int DIM = 1 << BITS;

  /// The angle of the point (x, y) stands at y × `DIM` + x.
  static const std::array<int, COUNT>& table();
};

struct SinCosLookupTable {
  static constexpr int BITS = 12;
  static constexpr int MASK = (1 << BITS) - 1;
  static constexpr int COUNT = MASK + 1;
  static constexpr int FACTOR = 10000;
  static constexpr int NOM_MUL = FACTOR * COUNT;

  /// One full turn each.
  static const std::array<int, COUNT>& sin_table();
  static const std::array<int, COUNT>& cos_table();

  /// The entry for `nom` / `den` radians.
  static int getIndex(std::int64_t nom, std::int64_t den);
};

}  // namespace game
