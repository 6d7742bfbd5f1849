/*
 * Offers two sources of random numbers. The min/max overloads use the engine's generator, while
 * the single-limit overload and fRandom step a linear congruential generator shared as a service.
 * Only the second can be seeded here, and callNum counts its use.
 */
#include "engine/base/Service.h"
#include "engine/math/Scalar.h"
#include "engine/meta/Class.h"
#include "engine/platform/Random.h"
#include "framework/util/Util.h"

namespace game {
namespace {

/// A seed must give the same sequence in every version, so none of these may change.
struct Generator {
  static constexpr uint32_t maxShort = 65536;
  static constexpr uint32_t multiper = 1194211693;
  static constexpr uint32_t addValue = 12345;

  // A random start makes runs differ until ResetSeed is called.
  uint32_t nSeed = engine::Random::RangeInt(INT16_MAX, INT32_MAX);
  uint32_t callNum = 0;
};

Generator& TheGenerator() { return engine::Service<Generator>(); }

bool IsWhole(double number) { return engine::ToInt(number) == number; }

}  // namespace

int Util::Random(int min, int max) { return engine::Random::RangeInt(min, max); }
float Util::Random(float min, float max) { return engine::Random::Range(min, max); }

uint16_t Util::Random(uint32_t nMax) {
  Generator& generator = TheGenerator();
  ++generator.callNum;
  // Unsigned arithmetic wraps modulo 2^32, and the sequence depends on that. Seed 1 becomes
  // 1194224038; its upper 16 bits are 18222, so a limit of 100 yields 22. A limit of 0 returns the
  // 16-bit value itself.
  generator.nSeed = generator.nSeed * Generator::multiper + Generator::addValue;
  const uint32_t value = generator.nSeed / Generator::maxShort;
  return static_cast<uint16_t>(nMax == 0 ? value : value % nMax);
}

// The result is at least 0 and below 1. callNum rises by two for each call, once here and once in
// Random.
float Util::fRandom() {
  ++TheGenerator().callNum;
  return static_cast<float>(Random(Generator::maxShort)) / Generator::maxShort;
}

int Util::GetSeed() { return static_cast<int>(TheGenerator().nSeed); }
// Replaces the whole generator, so callNum returns to 0. Passing in a value from GetSeed continues
// the sequence from that point.
void Util::ResetSeed(int seed) { TheGenerator() = {.nSeed = static_cast<uint32_t>(seed)}; }
uint32_t Util::callNum() { return TheGenerator().callNum; }
void Util::setCallNum(uint32_t count) { TheGenerator().callNum = count; }

void Util::DescribeRandom(meta::Class<Util>& c) {
  c.Static("Random", [](uint32_t nMax) { return Random(nMax); });
  c.Static("Random", [](double min, double max) -> double {
    // Script numbers arrive as doubles, so the values choose the overload: (1, 6) draws an
    // integer, (1, 6.5) a float.
    if (IsWhole(min) && IsWhole(max)) return Random(static_cast<int>(min), static_cast<int>(max));
    return Random(static_cast<float>(min), static_cast<float>(max));
  });
  c.Static<&fRandom>("fRandom");
  c.Static<&GetSeed>("GetSeed");
  // Accepts 64 bits and keeps the low 32, so 4294967295 becomes -1 and then the same unsigned seed
  // again.
  c.Static("ResetSeed", [](int64_t seed) { ResetSeed(static_cast<int>(seed)); });
  c.StaticProperty<&callNum, &setCallNum>("callNum");
}

}  // namespace game
