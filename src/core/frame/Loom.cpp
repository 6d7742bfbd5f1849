#include "core/frame/Loom.h"

#include <memory>
#include <mutex>
#include <vector>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "core/collections/ExtendedIList.h"
#include "core/log/CallbackTools.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace game {
namespace {

using Actions = std::vector<std::function<void()>>;

/// The pool's work mostly waits for the network, so it has more threads than the machine has cores.
constexpr int kPoolThreads = 16;

std::mutex locker;  // guards the three below
Actions receivedActions;
std::unique_ptr<asio::thread_pool> pool;
bool ending = false;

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
    auto workers = std::move(pool);
    lock.unlock();
    workers.reset();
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
}

void Loom::RunAsync(std::function<void()> action) {
  if (!action) return;
  EndWithEngine();
  const std::scoped_lock lock(locker);
  if (ending) return;
  if (!pool) pool = std::make_unique<asio::thread_pool>(kPoolThreads);
  asio::post(*pool, [work = std::move(action)]() mutable { CallbackTools::Handle(work, "[Loom._RunAsyncAction()]"); });
}

void Loom::Tick() {
  EndWithEngine();
  for (auto& action : TakeReceived()) CallbackTools::Handle(action, "[Loom._Tick()]");
}

}  // namespace game
