#pragma once

#include <cstdlib>

namespace support {

/// How many seeds a randomised test tries: `usual`, or for a long run the number in GAME_FUZZ_SEEDS.
inline int FuzzSeeds(int usual) {
  const char* asked = std::getenv("GAME_FUZZ_SEEDS");
  return asked ? std::atoi(asked) : usual;
}

}  // namespace support
