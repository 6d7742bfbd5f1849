/*
 * Checks that idle objects cost little: 10,000 frames with 100,000 of them may take at most twice
 * as long as with 100, and must not allocate.
 */
#include "Marks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Idle : engine::Component {
  static void Describe(meta::Class<Idle, Component>&) {}
};

MARK(IdleFrame) {
  engine::Engine running(1.0 / 30);
  const auto frames = [&] {
    for (int i = 0; i < 10'000; ++i) running.Step();
  };
  // Objects add up over the calls: 99,900 join the first 100, which must therefore be timed first.
  const auto secondsAfterAdding = [&](int objects) {
    for (int i = 0; i < objects; ++i) engine::SceneObject::New().AddComponent<Idle>();
    return bench::Seconds(frames);
  };
  const double few = secondsAfterAdding(100);
  bench::AtMost(state, "frame: 100,000 idle objects over 100", secondsAfterAdding(99'900) / few, 2);
  bench::AtMost(state, "frame: allocations when warm and idle", bench::Allocations(frames), 0);
}

}  // namespace
