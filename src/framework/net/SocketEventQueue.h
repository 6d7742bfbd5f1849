#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace game {

struct SocketEvent {
  int32_t code;
  std::string text;
};

/// Carries socket events, in order, from any thread to the main thread.
class SocketEventQueue {
 public:
  /// Any thread.
  void Push(SocketEvent event);

  /// Main thread.
  std::optional<SocketEvent> Pop();
  size_t size() const;

 private:
  mutable std::mutex m_lockObject;
  std::deque<SocketEvent> mEvents;
  /// Older events that the main thread took over in one go, so that a burst costs it one lock.
  std::deque<SocketEvent> taken_;
};

}  // namespace game
