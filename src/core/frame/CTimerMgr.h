#pragma once

#include <memory>
#include <vector>

#include "core/frame/CTimer.h"
#include "core/singletons/Singleton.h"

namespace game {

/// Millisecond timers by id. An id that no timer has changes nothing. Handlers may add and remove timers.
class CTimerMgr : public Singleton<CTimerMgr> {
 public:
  void Init() override;
  void UnInit() override;

  /// Returns the timer's id. A `loop` of 0 repeats without end.
  int AddTimer(int time, int loop, CTimer::Handler onTimeUpHandler);

  /// These finish timers, which the next tick drops.
  void RemoveTimer(int sequence);
  void RemoveTimer(const CTimer::Handler& onTimeUpHandler);
  /// Also clears the caller's id.
  void RemoveTimerSafely(int& sequence) { RemoveTimer(std::exchange(sequence, 0)); }
  void RemoveAllTimer() { m_timers.clear(); }

  void PauseTimer(int sequence);
  void ResumeTimer(int sequence);
  void ResetTimer(int sequence);
  void ResetTimerTotalTime(int sequence, int totalTime);

  std::shared_ptr<CTimer> GetTimer(int sequence) const;
  /// In seconds; -1 without such a timer.
  float GetLeftTime(int sequence) const;
  /// The milliseconds gone of the current period; -1 without such a timer.
  int GetTimerCurrent(int sequence) const;

  void Tick(int deltaMs);

 private:
  friend Singleton;
  CTimerMgr() = default;

  void TickTimer(int delta);

  std::vector<std::shared_ptr<CTimer>> m_timers;
  int m_timerSequence = 0;
};

}  // namespace game
