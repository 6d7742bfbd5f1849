#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/pools/ClassObjPool.h"
#include "engine/base/Error.h"

namespace game {

/// A weak reference to one use of a pooled object. It can be held, copied and tested where `T` is only declared.
template <class T>
class PoolObjHandle {
 public:
  PoolObjHandle() = default;
  PoolObjHandle(std::nullptr_t) {}

  /// Empty for null and for an object that is free.
  template <std::derived_from<T> Derived>
  PoolObjHandle(Derived* obj) {
    if (obj == nullptr || obj->usingSeq == 0) return;
    _handleSeq = obj->usingSeq;
    _handleObj = obj;
  }

  /// Whether the object is still in the use that the handle was made in.
  explicit operator bool() const { return _handleSeq != 0 && _handleObj->usingSeq == _handleSeq; }

  /// The object while the handle is valid, else null.
  T* get() const { return *this ? handle() : nullptr; }

  /// Throw when the handle is not valid.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw engine::Error("The pooled object has been released");
    return *handle();
  }

  /// The object as stored, whoever is using it now.
  T* handle() const { return static_cast<T*>(_handleObj); }

  /// Follows the object into its current use.
  void Validate() { _handleSeq = _handleObj != nullptr ? _handleObj->usingSeq : 0; }

  /// Empties the handle; the object is not touched.
  void Release() { *this = {}; }

  bool operator==(const PoolObjHandle&) const = default;
  std::size_t GetHashCode() const { return std::hash<const void*>()(_handleObj) ^ _handleSeq; }

 private:
  std::uint32_t _handleSeq = 0;
  PooledClassObject* _handleObj = nullptr;
};

template <class T>
PoolObjHandle(T*) -> PoolObjHandle<T>;

}  // namespace game

template <class T>
struct std::hash<game::PoolObjHandle<T>> {
  std::size_t operator()(const game::PoolObjHandle<T>& handle) const { return handle.GetHashCode(); }
};
