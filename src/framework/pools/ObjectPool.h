#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace game {

/// A stack of plain objects for reuse. It makes none itself: they enter through `Release`.
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  /// For the pool's owner to keep.
  int countAll = 0;

  /// Either action may be empty.
  ObjectPool(Action actionOnGet, Action actionOnRelease)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll - countInactive(); }

  /// The element released last; throws when there is none.
  std::shared_ptr<T> Get() {
    if (m_Stack.empty()) throw engine::Error("the pool is empty");
    std::shared_ptr<T> element = std::move(m_Stack.back());
    m_Stack.pop_back();
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  /// Releasing the same element twice in a row is an error, and keeps it once; the release action runs either way.
  void Release(std::shared_ptr<T> element) {
    if (!element) return;
    const bool onTop = !m_Stack.empty() && m_Stack.back() == element;
    if (onTop) engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    if (!onTop) m_Stack.push_back(std::move(element));
  }

 protected:
  std::vector<std::shared_ptr<T>> m_Stack;

 private:
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
};

}  // namespace game
