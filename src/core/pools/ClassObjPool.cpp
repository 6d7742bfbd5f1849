#include "core/pools/ClassObjPool.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace game {

void PooledClassObject::Release() {
  // Letting go of the holder first keeps a release from inside `OnRelease` from freeing the object twice.
  IObjPoolCtrl* pool = std::exchange(holder, nullptr);
  if (pool == nullptr) return;
  engine::Guarded([this] { OnRelease(); });
  pool->Release(*this);
}

ClassObjPoolBase::ClassObjPoolBase(Maker make) : make_(std::move(make)) {
  constexpr int kFirstCapacity = 128;
  setCapacity(kFirstCapacity);
}

PooledClassObject& ClassObjPoolBase::Take() {
  if (pool.empty()) {
    // Objects that are made together lie together, which keeps a walk over thousands of them in few pages.
    constexpr std::size_t kLargestBatch = 256;
    const std::size_t batch = std::clamp<std::size_t>(made_.size() / 4, 1, kLargestBatch);
    for (std::size_t i = 0; i < batch; ++i) pool.push_back(made_.emplace_back(make_()).get());
    std::reverse(pool.begin(), pool.end());
  }
  PooledClassObject& obj = *pool.back();
  pool.pop_back();
  obj.usingSeq = NextSeq();
  obj.holder = this;
  obj.OnUse();
  return obj;
}

void ClassObjPoolBase::Release(PooledClassObject& obj) {
  if (std::exchange(obj.usingSeq, 0) == 0) return;
  obj.holder = nullptr;
  pool.push_back(&obj);
}

std::uint32_t ClassObjPoolBase::NextSeq() {
  // 0 means "free", so a counter that wraps steps over it.
  if (++reqSeq == 0) ++reqSeq;
  return reqSeq;
}

}  // namespace game
