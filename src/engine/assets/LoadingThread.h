#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/Service.h"

namespace engine {

/// The thread on which files are read and decoded, one after another, for the loads that run over frames.
class LoadingThread {
 public:
  LoadingThread();

  template <class Result>
  static std::shared_future<Result> Run(std::function<Result()> work) {
    const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::shared_future<Result> result = task->get_future();
    Service<LoadingThread>().Post([task] { (*task)(); });
    return result;
  }

  /// Whether the result can be taken. On the manual clock this waits for it, so that a stepped run takes the same
  /// frames on every machine.
  template <class Result>
  static bool Finished(const std::shared_future<Result>& result) {
    if (Waits()) result.wait();
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

 private:
  static bool Waits();
  void Post(std::function<void()> job);
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;
};

}  // namespace engine
