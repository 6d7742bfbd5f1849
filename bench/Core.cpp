/*
 * Checks that pooled objects with their handles, and ticks of the main-thread queue with nothing
 * added to it, allocate nothing once a first pass of 10,000 rounds has warmed them.
 */
#include "Marks.h"
#include "core/frame/Loom.h"
#include "core/pools/PoolObjHandle.h"
#include "engine/scene/Engine.h"

namespace {

constexpr int kRounds = 10'000;

struct Bullet : game::PooledClassObject {};

}  // namespace

MARK(ClassObjectPool) {
  const engine::Engine engine;
  const auto cycle = [] {
    for (int round = 0; round < kRounds; ++round) {
      const game::PoolObjHandle bullet(game::ClassObjPool<Bullet>::Get());
      if (bullet) bullet->Release();
      // Tests the handle again after the release, and keeps the compiler from dropping the test.
      benchmark::DoNotOptimize(static_cast<bool>(bullet));
    }
  };
  cycle();
  bench::AtMost(state, "allocations of warm gets, handle tests and releases", bench::Allocations(cycle), 0);
}

MARK(MainThreadQueue) {
  const engine::Engine engine;
  const auto idle = [] {
    for (int round = 0; round < kRounds; ++round) game::Loom::Tick();
  };
  idle();
  bench::AtMost(state, "allocations of empty ticks", bench::Allocations(idle), 0);
}
