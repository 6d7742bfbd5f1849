#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/SocketClient.h"

namespace game {

struct SocketEvent {
  int32_t code;
  std::string text;
};

/// Carries socket events, in order, from any thread to the main thread. It drops none: a reader that finds it beyond
/// its bounds reads no more until the main thread has taken it back within them, so that a flood waits in the server's
/// socket, where TCP holds the server back, rather than in this process's memory.
class SocketEventQueue : public SocketClient::Sink {
 public:
  /// The most events, and the most bytes of them, that the queue holds before its readers wait.
  static constexpr size_t kMostEvents = 16384;
  static constexpr size_t kMostBytes = size_t{4} << 20;

  /// Any thread.
  bool Take(int32_t code, std::string text) override;
  void AwaitRoom(std::function<void()> resume) override;

  /// Main thread. Runs the waiting readers' `resume` once it brings the queue within its bounds.
  std::optional<SocketEvent> Pop();
  size_t size() const;

 private:
  bool HasRoom() const { return mEvents.size() <= kMostEvents && bytes_ <= kMostBytes; }

  mutable std::mutex m_lockObject;
  std::deque<SocketEvent> mEvents;
  /// The events' size as `HasRoom` counts it.
  size_t bytes_ = 0;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace game
