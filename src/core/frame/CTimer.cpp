/*
 * Adds up tick time until the period is reached, then calls the handler, starts over and counts
 * down the loops left.
 */
#include "core/frame/CTimer.h"

#include "engine/math/Scalar.h"

namespace game {

CTimer::CTimer(int time, int loop, Handler timeUpHandler, int sequence)
    : m_timeUpHandler(std::move(timeUpHandler)),
      m_loop(loop == 0 ? -1 : loop),
      m_totalTime(time),
      m_sequence(sequence) {}

void CTimer::Tick(int deltaTime) {
  if (m_isFinished || !m_isRunning) return;
  // The last firing leaves 0 here, so the timer counts as finished only from the following tick.
  if (m_loop == 0) return Finish();
  m_currentTime = engine::ToInt(static_cast<double>(m_currentTime) + deltaTime);
  if (m_currentTime < m_totalTime) return;
  m_timeUpHandler(m_sequence);
  Reset();
  if (m_loop > 0) --m_loop;
}

void CTimer::ResetTotalTime(int totalTime) {
  if (std::exchange(m_totalTime, totalTime) != totalTime) Reset();
}

int CTimer::GetLeftTime() const { return engine::ToInt(static_cast<double>(m_totalTime) - m_currentTime); }

}  // namespace game
