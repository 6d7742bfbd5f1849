/*
 * Queues actions from any thread and runs them on the thread that calls `Tick`, with the mutex
 * released around each call so that an action may push more.
 */
#include "framework/threads/ThreadDispatcher.h"

namespace game {

void ThreadDispatcher::Push(std::function<void()> act) {
  const std::scoped_lock lock(_lock);
  if (act) _queue.push_back(std::move(act));
}

std::function<void()> ThreadDispatcher::Take() {
  const std::scoped_lock lock(_lock);
  if (_queue.empty()) return nullptr;
  std::function<void()> first = std::move(_queue.front());
  _queue.pop_front();
  return first;
}

void ThreadDispatcher::Tick(float dt) {
  while (const auto action = Take()) {
    try {
      action();
    } catch (const std::exception&) {
      // An action reports its own failures.
    }
  }
  std::unique_lock lock(_lock);
  // The copy lets a callback add or remove entries without disturbing this loop; one removed
  // during the pass still runs if its turn is yet to come.
  const auto callbacks = OnTick;
  lock.unlock();
  for (const auto& entry : callbacks) entry.second(dt);
}

ThreadDispatcher::TickId ThreadDispatcher::AddOnTick(std::function<void(float)> callback) {
  const std::scoped_lock lock(_lock);
  return OnTick.emplace_back(++lastId_, std::move(callback)).first;
}

void ThreadDispatcher::RemoveOnTick(TickId id) {
  const std::scoped_lock lock(_lock);
  std::erase_if(OnTick, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace game
