#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace game {

/// A queue of actions that any thread fills and its owner's thread runs.
class ThreadDispatcher {
 public:
  using TickId = int;

  void Push(std::function<void()> act);
  /// Runs the actions, also those pushed meanwhile, ignoring their failures; then the tick callbacks.
  void Tick(float dt);

  /// From any thread.
  TickId AddOnTick(std::function<void(float)> callback);
  void RemoveOnTick(TickId id);

 private:
  /// Empty when the queue is.
  std::function<void()> Take();

  std::mutex _lock;
  std::deque<std::function<void()>> _queue;
  std::vector<std::pair<TickId, std::function<void(float)>>> OnTick;
  TickId lastId_ = 0;
};

}  // namespace game
