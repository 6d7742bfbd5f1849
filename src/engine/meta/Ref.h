#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/meta/Object.h"

namespace engine {

[[noreturn]] void ThrowMissing(const std::type_info& reference);

/// A checked reference: reads as null once its object is destroyed, and throws when it is used then.
/// It converts to a plain pointer, and compares as one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}
  Ref(T& object) : handle_(object.handle()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : handle_(other.handle()) {}

  Handle handle() const { return handle_; }
  T* get() const { return static_cast<T*>(Resolve(handle_)); }
  operator T*() const { return get(); }
  explicit operator bool() const { return Resolve(handle_) != nullptr; }

  T* operator->() const {
    T* object = get();
    if (object == nullptr) ThrowMissing(typeid(T));
    return object;
  }
  T& operator*() const { return *operator->(); }

 private:
  Handle handle_;
};

/// A `Ref` that also holds its object: an asset, a template or an object from `Make` stays for as long as anybody
/// holds it, unless it is destroyed outright. To a scene object or component it is a plain `Ref`.
template <class T>
class AssetRef : public Ref<T> {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}
  AssetRef(T* object) : Ref<T>(object), keeper_(object ? object->Keeper() : nullptr) {}
  AssetRef(T& object) : AssetRef(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> AssetRef(const Ref<U>& other) : AssetRef(static_cast<T*>(other.get())) {}

  /// How many hold the object, scripts included.
  long holders() const { return keeper_.use_count(); }

 private:
  std::shared_ptr<Object> keeper_;
};

/// Shares an object that could not be built by `Make`.
template <class T>
AssetRef<T> Adopt(std::unique_ptr<T> object) {
  return static_cast<T*>(Share(std::move(object)).get());
}

/// Makes an object that lives for as long as native code or a script holds it.
template <class T, class... Args>
AssetRef<T> Make(Args&&... args) {
  return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
}

}  // namespace engine
