#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "core/frame/CCoroutine.h"
#include "core/singletons/Singleton.h"

namespace game {

/// Steps a stack of routines within a time budget per frame. Only the newest runs, until it ends.
class CCoroutineMgr : public Singleton<CCoroutineMgr> {
 public:
  /// Names a started routine.
  using Started = std::weak_ptr<CCoroutine>;

  void Init() override;

  /// The routine waits for the manager's next step.
  Started StartCoroutine(CCoroutine routine);
  /// With `stopChild`, also stops every routine started after it. A routine may stop itself.
  void StopCoroutine(const Started& c, bool stopChild);

  /// The budget is measured on the wall clock, so `deltaMs` plays no part.
  void Tick(int deltaMs);

  /// Adapts the budget to the time since the previous call.
  void ReEvaluateTimeCost();

  int sleepTime = 0;  ///< all holds so far, in milliseconds
  int WaitTime = 0;   ///< all waits so far, in milliseconds

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr double standardDeltaTime = 33.33333206176758;

  friend Singleton;
  CCoroutineMgr() = default;

  /// Tells whether stepping goes on in this frame.
  bool Obey(const CCoroutineYieldBase& yielded);

  std::vector<std::shared_ptr<CCoroutine>> m_execlusiveCoroutineList;
  /// On the engine's real-time clock.
  double m_waitTillTime = 0;
  std::optional<Clock::time_point> m_lastEvaluateTime;
  double m_deltaMillSecondsPerFrame = standardDeltaTime;
  /// Set during a step: a running coroutine cannot be resumed.
  std::weak_ptr<void> stepping_;
};

}  // namespace game
