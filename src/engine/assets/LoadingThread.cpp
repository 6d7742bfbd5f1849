/*
 * Runs posted jobs one at a time, in order, on a single thread. The mutex guards the queue and is
 * free while a job runs, so posting does not wait for the work.
 */
#include "engine/assets/LoadingThread.h"

#include <utility>

#include "engine/platform/Time.h"

namespace engine {

LoadingThread::LoadingThread() : thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

bool LoadingThread::Waits() { return Time::manualStep().has_value(); }

void LoadingThread::Post(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  posted_.notify_one();
}

void LoadingThread::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    // Destroys the job and its captures before the mutex is locked again.
    std::exchange(job, nullptr)();
    lock.lock();
  }
}

}  // namespace engine
