/*
 * Tick resumes the routine at the back of the list again and again until the frame's budget is
 * spent, the list is empty or a yield ends the frame. Obey turns each yielded value into a sleep,
 * a pause or a stop. ReEvaluateTimeCost moves the budget that Tick reads.
 */
#include "core/frame/CCoroutineMgr.h"

#include <algorithm>
#include <thread>

#include "engine/math/Scalar.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

constexpr double kSmallestBudget = 10.000000015894557;
constexpr double kLargestRaisedBudget = 24.999999046325684;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void CCoroutineMgr::Init() {
  Singleton::Init();
  m_waitTillTime = 0;
  m_deltaMillSecondsPerFrame = standardDeltaTime;
}

CCoroutineMgr::Started CCoroutineMgr::StartCoroutine(CCoroutine routine) {
  return m_execlusiveCoroutineList.emplace_back(std::make_shared<CCoroutine>(std::move(routine)));
}

void CCoroutineMgr::StopCoroutine(const Started& c, bool stopChild) {
  auto& stack = m_execlusiveCoroutineList;
  // An expired name locks to null, which matches no entry, so stopping an ended routine does
  // nothing.
  const auto first = std::find(stack.begin(), stack.end(), c.lock());
  if (first == stack.end()) return;
  const auto last = stopChild ? stack.end() : first + 1;
  // Their locals are destroyed only once the stack is in order again.
  const std::vector stopped(first, last);
  stack.erase(first, last);
}

void CCoroutineMgr::Tick(int /*deltaMs*/) {
  if (m_execlusiveCoroutineList.empty() || !stepping_.expired()) return;
  if (engine::Time::realtimeSinceStartup() < m_waitTillTime) return;
  const auto start = std::make_shared<Clock::time_point>(Clock::now());
  // Expires when Tick returns or throws, so a Tick called from inside a routine is turned away but
  // the next frame's is not.
  stepping_ = start;
  do {
    // This copy keeps the routine alive if it stops itself during its step.
    const std::shared_ptr<CCoroutine> newest = m_execlusiveCoroutineList.back();
    // A routine that threw in an earlier Tick is already done; resuming it would be undefined, so
    // it is only removed.
    if (!newest->done()) newest->Step();
    if (newest->done()) {
      StopCoroutine(newest, false);
    } else if (!Obey(newest->yielded())) {
      return;
    }
  } while (!m_execlusiveCoroutineList.empty() && MillisecondsSince(*start) < m_deltaMillSecondsPerFrame);
}

bool CCoroutineMgr::Obey(const CCoroutineYieldBase& yielded) {
  if (const auto* hold = std::get_if<CHoldForSecond>(&yielded)) {
    const int milliseconds = std::max(0, engine::ToInt(hold->m_interval * 1000));
    sleepTime += milliseconds;
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return true;
  }
  // A wait of 0 or less sets no pause and just ends the frame.
  if (const auto* wait = std::get_if<CWaitForSecond>(&yielded); wait != nullptr && wait->m_interval > 0) {
    WaitTime += engine::ToInt(wait->m_interval * 1000);
    m_waitTillTime = engine::Time::realtimeSinceStartup() + wait->m_interval;
  }
  return false;
}

void CCoroutineMgr::ReEvaluateTimeCost() {
  const auto previous = std::exchange(m_lastEvaluateTime, Clock::now());
  if (!previous) return;
  double& budget = m_deltaMillSecondsPerFrame;
  // A gap of 40 ms is about 6.67 over, so a budget of 33.33 falls to 26.67. Gaps within the
  // standard time add 1 per call, but only while the budget is below the raise limit.
  if (const double excess = MillisecondsSince(*previous) - standardDeltaTime; excess > 0) {
    budget = std::max(budget - excess, kSmallestBudget);
  } else if (budget < kLargestRaisedBudget) {
    ++budget;
  }
}

}  // namespace game
