#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/collections/Deque.h"
#include "core/log/DebugLog.h"

namespace game {

class IPoolItem {
 public:
  virtual ~IPoolItem() = default;
  /// Runs when the item goes back to its pool.
  virtual void OnPreRecycle() = 0;
  /// Runs when the pool drops the item.
  virtual void Dispose() = 0;
};

/// A pool, for callers that do not know its items' class.
class IPool {
 public:
  virtual ~IPool() = default;
  /// An item of another class is dropped.
  virtual void RecycleItem(std::unique_ptr<IPoolItem> item) = 0;
  virtual std::unique_ptr<IPoolItem> SpawnItem() = 0;
};

/// Keeps `IPoolItem`s for reuse. An item has one owner at a time, so it cannot be recycled twice.
template <class T>
class Pool : public IPool {
 public:
  using Creator = std::function<std::unique_ptr<T>()>;

  /// With `debug`, the items made are counted.
  Pool(Creator creator, int capacity, bool debug) : _pool(capacity), _creator(std::move(creator)), _debug(debug) {}

  /// The item recycled last, or a new one.
  std::unique_ptr<T> Spawn() {
    if (Count() > 0) return _pool.PopBack();
    if (!_creator) {
      DebugLog::Error("_creator is null");
      return nullptr;
    }
    if (_debug) ++_spawnCount;
    return _creator();
  }

  void Recycle(std::unique_ptr<T> item) {
    if (!item) return;
    item->OnPreRecycle();
    _pool.PushBack(std::move(item));
  }

  /// Takes a free item if there is one, and never makes one.
  bool TryGetCache(std::unique_ptr<T>& item) {
    item = Count() > 0 ? _pool.PopBack() : nullptr;
    return item != nullptr;
  }

  void Clear() {
    while (Count() > 0) _pool.PopFront()->Dispose();
    _spawnCount = 0;
  }

  int Count() const { return _pool.Count(); }
  int SpawnCount() const { return _spawnCount; }

  void RecycleItem(std::unique_ptr<IPoolItem> item) override {
    if (dynamic_cast<T*>(item.get()) != nullptr) Recycle(std::unique_ptr<T>(static_cast<T*>(item.release())));
  }
  std::unique_ptr<IPoolItem> SpawnItem() override { return Spawn(); }

 private:
  Deque<std::unique_ptr<T>> _pool;
  Creator _creator;
  int _spawnCount = 0;
  bool _debug;
};

}  // namespace game
