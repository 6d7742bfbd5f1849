#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace game {

/// Fires a callback each time a period of milliseconds has gone by.
class CTimer {
 public:
  /// The callback, which receives the timer's id. Copies of one handler are equal, so it can name its timers.
  class Handler {
   public:
    Handler() = default;
    template <std::invocable<int> Callback>
    requires(!std::same_as<Callback, Handler>) Handler(Callback callback)
        : callback_(std::make_shared<std::function<void(int)>>(std::move(callback))) {}

    void operator()(int sequence) const {
      if (callback_ && *callback_) (*callback_)(sequence);
    }
    bool operator==(const Handler&) const = default;

   private:
    std::shared_ptr<const std::function<void(int)>> callback_;
  };

  /// Fires `loop` times, or without end when that is 0 or less.
  CTimer(int time, int loop, Handler timeUpHandler, int sequence);

  /// Fires at most once, however long the tick; the overshoot is dropped.
  void Tick(int deltaTime);

  void Pause() { m_isRunning = false; }
  void Resume() { m_isRunning = true; }
  void Reset() { m_currentTime = 0; }
  /// A different period starts afresh.
  void ResetTotalTime(int totalTime);
  void Finish() { m_isFinished = true; }

  bool IsFinished() const { return m_isFinished; }
  int GetLeftTime() const;
  int CurrentTime() const { return m_currentTime; }
  bool IsSequenceMatched(int sequence) const { return m_sequence == sequence; }
  bool IsDelegateMatched(const Handler& handler) const { return m_timeUpHandler == handler; }

 private:
  Handler m_timeUpHandler;
  int m_loop;
  int m_totalTime;
  int m_currentTime = 0;
  bool m_isFinished = false;
  bool m_isRunning = true;
  int m_sequence;
};

}  // namespace game
