/*
 * Draws all its numbers from one Mersenne Twister, so a seed fixes the sequence that the methods
 * share, and each draw by one of them shifts what the others give next.
 */
#include "engine/platform/Random.h"

#include <cmath>
#include <random>

#include "engine/base/Service.h"
#include "engine/meta/Class.h"

namespace engine {
namespace {

struct RandomState {
  std::mt19937 generator{std::random_device{}()};
};

std::mt19937& Generator() { return Service<RandomState>().generator; }

}  // namespace

void Random::Seed(int seed) { Generator().seed(seed); }

float Random::value() { return std::uniform_real_distribution<float>()(Generator()); }

float Random::Range(float from, float to) { return std::lerp(from, to, value()); }

int Random::RangeInt(int from, int to) {
  // The distribution includes both ends, hence `to - 1`: 3 and 5 give 3 or 4. The test also keeps
  // `to - 1` from overflowing, and an empty range uses up no draw.
  return from < to ? std::uniform_int_distribution<int>(from, to - 1)(Generator()) : from;
}

void Random::Describe(meta::Class<Random>& c) {
  c.Publish("Engine");
  c.StaticProperty<&Random::value>("value");
  c.Static<&Random::Seed>("Seed");
  c.Static<&Random::Range>("Range");
  c.Static<&Random::RangeInt>("RangeInt");
}

}  // namespace engine
