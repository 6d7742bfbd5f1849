/*
 * Collects closures from other threads in one queue that the main thread empties in `Tick`, and
 * sends work the other way to a thread pool created on first use. One mutex guards the queue, the
 * pool and the count of expected answers, and actions run after it is released, so they may queue
 * more. Each entry point first calls `EndWithEngine`, which ties the cleanup to the engine's life.
 */
#include "core/frame/Loom.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "core/collections/ExtendedIList.h"
#include "core/log/CallbackTools.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

using Actions = std::vector<std::function<void()>>;

/// The pool's work mostly waits for the network, so it has more threads than the machine has cores.
constexpr int kPoolThreads = 16;
constexpr std::chrono::milliseconds kLongestWait(33);

std::mutex locker;  // guards the four below
Actions receivedActions;
std::unique_ptr<asio::thread_pool> pool;
bool ending = false;
int expected = 0;
std::condition_variable answered;

void AwaitExpected() {
  std::unique_lock lock(locker);
  // An answer that is queued ends the wait even while others are still owed. Without either, the
  // frame goes on after `kLongestWait`.
  answered.wait_for(lock, kLongestWait, [] { return expected == 0 || !receivedActions.empty(); });
}

Actions TakeReceived() {
  Actions batch;
  ExtendedIList::MoveToEx(receivedActions, batch, locker);
  return batch;
}

/// Sees to it that no work outlives the engine it was meant for.
struct LoomEnd {
  ~LoomEnd() {
    std::unique_lock lock(locker);
    ending = true;
    // The pool's destructor joins its threads, and a running action may need `locker` to queue its
    // answer, so the pool is moved out and destroyed unlocked. `ending` keeps `RunAsync` from
    // creating a new pool meanwhile.
    auto workers = std::move(pool);
    lock.unlock();
    workers.reset();
    // Drops what the workers queued up to their end. Only then may `ending` be cleared for a later
    // engine.
    TakeReceived();
    lock.lock();
    ending = false;
  }
};

void EndWithEngine() {
  if (engine::OnMainThread()) engine::Service<LoomEnd>();
}

}  // namespace

void Loom::QueueOnMainThread(std::function<void()> action) {
  if (!action) return;
  EndWithEngine();
  const std::scoped_lock lock(locker);
  receivedActions.push_back(std::move(action));
  answered.notify_one();
}

void Loom::RunAsync(std::function<void()> action) {
  if (!action) return;
  EndWithEngine();
  const std::scoped_lock lock(locker);
  if (ending) return;
  if (!pool) pool = std::make_unique<asio::thread_pool>(kPoolThreads);
  // Posting happens under the lock, so `LoomEnd` can't take the pool away between the check and
  // the post.
  asio::post(*pool, [work = std::move(action)]() mutable { CallbackTools::Handle(work, "[Loom._RunAsyncAction()]"); });
}

std::shared_ptr<void> Loom::Expect() {
  EndWithEngine();
  const auto count = [](int change) {
    const std::scoped_lock lock(locker);
    expected += change;
    answered.notify_one();
  };
  count(1);
  // The pointer is null, yet a `shared_ptr` built with a deleter calls it when the last copy goes.
  // Callers must hold the result and not test it.
  return {nullptr, [count](void*) { count(-1); }};
}

void Loom::Tick() {
  EndWithEngine();
  if (engine::Time::manualStep()) AwaitExpected();
  for (auto& action : TakeReceived()) CallbackTools::Handle(action, "[Loom._Tick()]");
}

}  // namespace game
