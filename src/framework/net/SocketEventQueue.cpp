/*
 * Carries events from the threads that produce them to the one that consumes them through two
 * deques: `Take` appends to the first under the lock, and `Pop` serves the second without it,
 * swapping the two when its own runs out. That swap also runs the callbacks that `AwaitRoom`
 * stored.
 */
#include "framework/net/SocketEventQueue.h"

#include <utility>

namespace game {
namespace {

size_t SizeOf(const SocketEvent& event) { return sizeof event + event.text.size(); }

}  // namespace

bool SocketEventQueue::Take(int32_t code, std::string text) {
  const std::lock_guard lock(m_lockObject);
  mEvents.push_back({code, std::move(text)});
  bytes_ += SizeOf(mEvents.back());
  return HasRoom();
}

void SocketEventQueue::AwaitRoom(std::function<void()> resume) {
  std::unique_lock lock(m_lockObject);
  if (!HasRoom()) return waiting_.push_back(std::move(resume));
  lock.unlock();
  resume();
}

std::optional<SocketEvent> SocketEventQueue::Pop() {
  if (taken_.empty() && !TakeOver()) return std::nullopt;
  SocketEvent event = std::move(taken_.front());
  taken_.pop_front();
  return event;
}

bool SocketEventQueue::TakeOver() {
  std::unique_lock lock(m_lockObject);
  if (mEvents.empty()) return false;
  taken_.swap(mEvents);
  bytes_ = 0;
  if (waiting_.empty()) return true;
  const std::vector<std::function<void()>> resumed = std::exchange(waiting_, {});
  // Unlocked first because a resumed reader may call `Take` straight away, and the mutex is not
  // recursive.
  lock.unlock();
  for (const auto& resume : resumed) resume();
  return true;
}

size_t SocketEventQueue::size() const {
  const std::lock_guard lock(m_lockObject);
  return taken_.size() + mEvents.size();
}

}  // namespace game
