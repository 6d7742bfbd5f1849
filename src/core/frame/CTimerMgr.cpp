/*
 * Keeps timers in the order they were added and finds them by id with a linear search. Removing a
 * timer only marks it finished; TickTimer erases it when it next reaches it, so until then
 * GetTimer still returns it. RemoveAllTimer empties the list at once.
 */
#include "core/frame/CTimerMgr.h"

#include <algorithm>

namespace game {

void CTimerMgr::Init() {
  Singleton::Init();
  RemoveAllTimer();
  m_timerSequence = 0;
}

void CTimerMgr::UnInit() {
  Singleton::UnInit();
  RemoveAllTimer();
  m_timerSequence = 0;
}

int CTimerMgr::AddTimer(int time, int loop, CTimer::Handler onTimeUpHandler) {
  // Counting up first makes 1 the first id after Init, which leaves 0 free to mean no timer.
  m_timers.push_back(std::make_shared<CTimer>(time, loop, std::move(onTimeUpHandler), ++m_timerSequence));
  return m_timerSequence;
}

void CTimerMgr::RemoveTimer(int sequence) {
  if (const auto timer = GetTimer(sequence)) timer->Finish();
}

void CTimerMgr::RemoveTimer(const CTimer::Handler& onTimeUpHandler) {
  for (const auto& timer : m_timers) {
    if (timer->IsDelegateMatched(onTimeUpHandler)) timer->Finish();
  }
}

void CTimerMgr::PauseTimer(int sequence) {
  if (const auto timer = GetTimer(sequence)) timer->Pause();
}

void CTimerMgr::ResumeTimer(int sequence) {
  if (const auto timer = GetTimer(sequence)) timer->Resume();
}

void CTimerMgr::ResetTimer(int sequence) {
  if (const auto timer = GetTimer(sequence)) timer->Reset();
}

void CTimerMgr::ResetTimerTotalTime(int sequence, int totalTime) {
  if (const auto timer = GetTimer(sequence)) timer->ResetTotalTime(totalTime);
}

std::shared_ptr<CTimer> CTimerMgr::GetTimer(int sequence) const {
  const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                  [sequence](const auto& timer) { return timer->IsSequenceMatched(sequence); });
  return found == m_timers.end() ? nullptr : *found;
}

float CTimerMgr::GetLeftTime(int sequence) const {
  const auto timer = GetTimer(sequence);
  return timer ? static_cast<float>(timer->GetLeftTime()) / 1000 : -1;
}

int CTimerMgr::GetTimerCurrent(int sequence) const {
  const auto timer = GetTimer(sequence);
  return timer ? timer->CurrentTime() : -1;
}

void CTimerMgr::Tick(int deltaMs) {
  if (_IsInited) TickTimer(deltaMs);
}

void CTimerMgr::TickTimer(int delta) {
  // The size is read again each round because handlers may add timers; one added during the pass
  // is ticked in it too, with the same delta.
  for (int i = 0; i < std::ssize(m_timers);) {
    // The copy keeps the timer alive while its handler runs, even if that handler clears the list.
    const std::shared_ptr<CTimer> timer = m_timers[i];
    if (timer->IsFinished()) {
      // The next timer slides into this index, so it stays put.
      m_timers.erase(m_timers.begin() + i);
    } else {
      timer->Tick(delta);
      ++i;
    }
  }
}

}  // namespace game
