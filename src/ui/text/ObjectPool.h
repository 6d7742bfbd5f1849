#pragma once

#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "framework/pools/ObjectPool.h"

namespace game::emoji {

/// A pool that makes an element when it has none, and counts those in `countAll`.
template <class T>
class ObjectPool : public game::ObjectPool<T> {
 public:
  using game::ObjectPool<T>::ObjectPool;

  std::shared_ptr<T> Get() {
    if (this->countInactive() == 0) {
      this->m_Stack.push_back(std::make_shared<T>());
      ++this->countAll;
    }
    return game::ObjectPool<T>::Get();
  }
};

/// The shared pool of lists of `T`. They come out empty.
template <class T>
class ListPool {
 public:
  using List = std::shared_ptr<std::vector<T>>;

  static List Get() { return engine::Service<ListPool>().pool_.Get(); }
  static void Release(List toRelease) { engine::Service<ListPool>().pool_.Release(std::move(toRelease)); }

 private:
  ObjectPool<std::vector<T>> pool_{nullptr, [](std::vector<T>& list) { list.clear(); }};
};

}  // namespace game::emoji
