#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Operation.h"
#include "engine/scene/Roster.h"

namespace engine {

// What a routine can `co_await`, besides an `Operation`, a `RoutineHandle` and another `Routine`.

struct NextFrame {};
/// After drawing: in this frame if that is still ahead.
struct EndOfFrame {};
/// Of game time, and at least until the next frame.
struct Seconds {
  double amount;
};
/// Of unscaled time, and at least until the next frame.
struct RealSeconds {
  double amount;
};
/// Tested now and then once a frame.
class Until {
 public:
  explicit Until(std::function<bool()> test) : holds(std::move(test)) {}

  std::function<bool()> holds;
};

/// A coroutine that a component runs across frames; see `Component::StartRoutine`.
///
/// Awaiting another routine runs it in place, and its exception comes out of the `co_await`. Take parameters by value
/// and keep other objects in `Ref`s; `this` of the owning component stays good. A capturing lambda cannot be one.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RunningRoutine;

  struct Wait {
    bool endOfFrame = false;
    int frame = 0;
    double time = 0;
    double unscaledTime = 0;
    AssetRef<Operation> operation;
    std::function<bool()> condition;

    bool over() const;
  };

  struct Pause {
    promise_type& promise;
    bool over;

    bool await_ready() const { return over; }
    void await_suspend(Frame) const {}
    void await_resume() const;
  };

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Routine::promise_type {
 public:
  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error_ = std::current_exception(); }

  Pause await_transform(NextFrame) { return await_transform(Seconds{0}); }
  Pause await_transform(EndOfFrame);
  Pause await_transform(Seconds seconds);
  Pause await_transform(RealSeconds seconds);
  Pause await_transform(const Until& until);
  /// A null operation is done.
  Pause await_transform(Operation* operation);
  Pause await_transform(Operation& operation) { return await_transform(&operation); }
  Pause await_transform(Routine&& inner);

 private:
  friend Routine;
  friend class RunningRoutine;

  Pause Begin(Wait wait);

  Wait wait_;
  Routine inner_{nullptr};
  std::exception_ptr error_;
};

/// A routine that has been started.
class RunningRoutine : public Operation {
 public:
  explicit RunningRoutine(Routine routine) : outermost_(std::move(routine)) {}

  bool isDone() const override { return !alive(); }
  /// It does not go past its current wait, or past its next one when it is running now.
  void Stop();

 private:
  friend class Component;
  friend class Engine;

  static void ResumeDue();
  static void ResumeAtEndOfFrame();

  void ResumeIfDue(bool endOfFrame);
  void Resume();
  /// Runs `routine`, or the routines inside it, up to the next wait. Tells whether it has ended.
  bool Advance(Routine& routine);

  Routine outermost_;
  const Routine::Wait* wait_ = nullptr;
  Roster<RunningRoutine>::Seat seat_;
  bool resuming_ = false;
  bool outlastsDeactivation_ = false;
};

/// Null once the routine has ended or was stopped.
using RoutineHandle = Ref<RunningRoutine>;

}  // namespace engine
