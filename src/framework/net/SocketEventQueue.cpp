#include "framework/net/SocketEventQueue.h"

#include <utility>

namespace game {

void SocketEventQueue::Push(SocketEvent event) {
  const std::lock_guard lock(m_lockObject);
  mEvents.push_back(std::move(event));
}

std::optional<SocketEvent> SocketEventQueue::Pop() {
  if (taken_.empty()) {
    const std::lock_guard lock(m_lockObject);
    taken_.swap(mEvents);
  }
  if (taken_.empty()) return std::nullopt;
  SocketEvent event = std::move(taken_.front());
  taken_.pop_front();
  return event;
}

size_t SocketEventQueue::size() const {
  const std::lock_guard lock(m_lockObject);
  return taken_.size() + mEvents.size();
}

}  // namespace game
