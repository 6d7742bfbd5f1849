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
/// its bounds reads no more until the main thread has taken its events over, so that a flood waits in the server's
/// socket, where TCP holds the server back, rather than in this process's memory. The main thread takes them over in
/// one go, which costs a burst one lock; so at most twice the bounds are held at once.
class SocketEventQueue : public SocketClient::Sink {
 public:
  /// The most events, and the most bytes of them, that the queue holds before its readers wait.
  static constexpr size_t kMostEvents = 16384;
  static constexpr size_t kMostBytes = size_t{4} << 20;

  /// Any thread.
  bool Take(int32_t code, std::string text) override;
  void AwaitRoom(std::function<void()> resume) override;

  /// Main thread. Runs the waiting readers' `resume` when it takes the queued events over.
  std::optional<SocketEvent> Pop();
  size_t size() const;

 private:
  bool HasRoom() const { return mEvents.size() <= kMostEvents && bytes_ <= kMostBytes; }
  /// Moves the queued events to `taken_` and lets the waiting readers go on; false when none are queued.
  bool TakeOver();

  mutable std::mutex m_lockObject;
  std::deque<SocketEvent> mEvents;
  /// The queued events' size as `HasRoom` counts it.
  size_t bytes_ = 0;
  /// The events that the main thread took over and has not handed on yet; its own.
  std::deque<SocketEvent> taken_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace game
