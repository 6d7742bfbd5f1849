#pragma once

#include <coroutine>
#include <utility>
#include <variant>

namespace game {

/// Blocks the main thread for that many seconds. With 0 it only lets the manager look at its budget.
struct CHoldForSecond {
  float m_interval;
};

/// Ends this frame's stepping, and pauses all routines for that many seconds.
struct CWaitForSecond {
  float m_interval;
};

/// Ends this frame's stepping.
struct CWaitForNextFrame {};

using CCoroutineYieldBase = std::variant<CHoldForSecond, CWaitForSecond, CWaitForNextFrame>;

/// The result of a coroutine for `CCoroutineMgr`, which paces itself with `co_yield CWaitForNextFrame{};` and the
/// like. Nothing of it runs before its first step.
class CCoroutine {
 public:
  struct promise_type {
    CCoroutine get_return_object() { return CCoroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(CCoroutineYieldBase value) {
      yielded = value;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    CCoroutineYieldBase yielded;
  };

  CCoroutine(CCoroutine&& other) noexcept : iter(std::exchange(other.iter, nullptr)) {}
  ~CCoroutine() {
    if (iter) iter.destroy();
  }

  /// Runs up to the next yield. An exception ends the routine and reaches the caller.
  void Step() { iter.resume(); }
  bool done() const { return !iter || iter.done(); }
  const CCoroutineYieldBase& yielded() const { return iter.promise().yielded; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit CCoroutine(Handle handle) : iter(handle) {}

  Handle iter;
};

}  // namespace game
