/*
 * Runs coroutines across frames. Each co_await records a Wait in the promise, or stores an inner
 * routine there; RunningRoutine keeps its place on the waiting roster and is resumed by ResumeDue
 * or ResumeAtEndOfFrame once that wait is over. Advance works from the innermost routine outwards.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Service.h"
#include "engine/platform/Time.h"

namespace engine {
namespace {

/// Thirty steps of 1/30 s must make a second, whichever way they round.
constexpr double kTolerance = 1e-6;

struct Routines {
  Roster<RunningRoutine> waiting;
};

}  // namespace

bool Routine::Wait::over() const {
  if (condition) return condition();
  if (operation) return operation->isDone();
  // A null operation ends up here with every limit at zero, and so counts as over.
  return Time::frameCount() >= frame && Time::time() + kTolerance >= time &&
         Time::unscaledTime() + kTolerance >= unscaledTime;
}

void Routine::Pause::await_resume() const {
  // Lets go of the operation or condition as soon as the wait ends.
  promise.wait_ = {};
  // Advance put the inner routine's exception here; it now comes out of the outer one's co_await.
  if (promise.error_) std::rethrow_exception(std::exchange(promise.error_, nullptr));
}

Routine::Pause Routine::promise_type::Begin(Wait wait) {
  wait_ = std::move(wait);
  // A wait that is already over does not suspend, except for the end of the frame.
  return {*this, !wait_.endOfFrame && wait_.over()};
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) { return Begin({.endOfFrame = true}); }

Routine::Pause Routine::promise_type::await_transform(Seconds seconds) {
  return Begin({.frame = Time::frameCount() + 1, .time = Time::time() + std::max(0.0, seconds.amount)});
}

Routine::Pause Routine::promise_type::await_transform(RealSeconds seconds) {
  return Begin({.frame = Time::frameCount() + 1, .unscaledTime = Time::unscaledTime() + std::max(0.0, seconds.amount)});
}

Routine::Pause Routine::promise_type::await_transform(const Until& until) { return Begin({.condition = until.holds}); }

Routine::Pause Routine::promise_type::await_transform(Operation* operation) { return Begin({.operation = operation}); }

Routine::Pause Routine::promise_type::await_transform(Routine&& inner) {
  inner_ = std::move(inner);
  return {*this, !inner_.frame_};
}

void RunningRoutine::Stop() {
  Retire();
  seat_.Leave();
  // A frame that is still executing cannot be destroyed; Resume or ResumeIfDue calls Stop again
  // once it has returned.
  if (!resuming_) outermost_ = Routine(nullptr);
}

void RunningRoutine::ResumeDue() {
  Service<Routines>().waiting.ForEach([](RunningRoutine& routine) { routine.ResumeIfDue(false); });
}

void RunningRoutine::ResumeAtEndOfFrame() {
  Service<Routines>().waiting.ForEach([](RunningRoutine& routine) { routine.ResumeIfDue(true); });
}

void RunningRoutine::ResumeIfDue(bool endOfFrame) {
  if (wait_->endOfFrame != endOfFrame) return;
  // A condition is part of the routine: it may stop it, and its failure ends it.
  bool due = false;
  // The condition lives in the coroutine frame, so a Stop from inside it must not destroy that
  // frame.
  resuming_ = true;
  const bool tested = Guarded([&] { due = wait_->over(); });
  resuming_ = false;
  if (!tested || !alive()) return Stop();
  if (due) Resume();
}

void RunningRoutine::Resume() {
  resuming_ = true;
  const bool ended = Advance(outermost_);
  resuming_ = false;
  if (!ended && alive()) return seat_.Join(Service<Routines>().waiting, *this);
  // Copied before Stop destroys the promise that holds it.
  const std::exception_ptr error = outermost_.frame_.promise().error_;
  Stop();
  if (error) Guarded([&] { std::rethrow_exception(error); });
}

// If A awaits B and B awaits Seconds, wait_ ends up pointing at B's wait. Later B goes on first,
// and when it ends A continues in the same call.
bool RunningRoutine::Advance(Routine& routine) {
  Routine::promise_type& promise = routine.frame_.promise();
  do {
    if (promise.inner_.frame_) {
      if (!Advance(promise.inner_) || !alive()) return false;
      promise.error_ = promise.inner_.frame_.promise().error_;
      promise.inner_ = Routine(nullptr);
    }
    routine.frame_.resume();
    if (routine.frame_.done()) return true;
  } while (promise.inner_.frame_ && alive());
  wait_ = &promise.wait_;
  return false;
}

}  // namespace engine
