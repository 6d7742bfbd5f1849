#pragma once

#include <condition_variable>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace game {

/// A queue between threads whose consumer takes all waiting items at once.
template <class T>
class BlockingCollection {
 public:
  void Add(T item) {
    const std::scoped_lock lock(mutex_);
    _queue.push_back(std::move(item));
    _newItemEvent.notify_one();
  }

  void Clear() {
    const std::scoped_lock lock(mutex_);
    _queue.clear();
  }

  /// Waits until there is an item, then moves them all, oldest first, to the end of `items`.
  bool TryTake(std::vector<T>& items) {
    std::unique_lock lock(mutex_);
    _newItemEvent.wait(lock, [this] { return !_queue.empty(); });
    std::move(_queue.begin(), _queue.end(), std::back_inserter(items));
    _queue.clear();
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable _newItemEvent;
  std::vector<T> _queue;
};

}  // namespace game
