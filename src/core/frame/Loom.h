#pragma once

#include <functional>
#include <memory>

namespace game {

/// Carries work to the main thread and away from it. An action that fails is logged, and the others still run.
class Loom {
 public:
  /// Any thread. The action runs in the next `Tick` that begins.
  static void QueueOnMainThread(std::function<void()> action);

  /// Any thread. The action runs on a pool thread, so it must leave scene objects and Lua alone.
  /// The engine's end waits for the actions that have begun and drops the rest.
  static void RunAsync(std::function<void()> action);

  /// Any thread. For as long as the result is held, a worker owes the main thread an answer. On the manual clock `Tick`
  /// then waits a moment for it, or else thousands of frames would pass during one request to a server.
  [[nodiscard]] static std::shared_ptr<void> Expect();

  /// Main thread, once a frame: runs what was queued before the call, in order.
  static void Tick();
};

}  // namespace game
