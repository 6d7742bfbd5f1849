#pragma once

#include <memory>

namespace engine {
namespace detail {

template <class T>
inline T* service = nullptr;

/// Keeps a service until `EndServices`; `forget` runs just before it is destroyed.
void KeepService(std::shared_ptr<void> service, void (*forget)());

template <class T>
[[gnu::noinline]] T& StartService() {
  auto made = std::make_shared<T>();
  service<T> = made.get();
  KeepService(made, [] { service<T> = nullptr; });
  return *made;
}

}  // namespace detail

/// The running engine's one `T`: made on first use, destroyed when the engine ends. Main thread only.
/// State that would otherwise be static lives here, so that each engine, and so each test, starts clean.
template <class T>
T& Service() {
  return detail::service<T> ? *detail::service<T> : detail::StartService<T>();
}

/// The service if it exists; for destructors, which must not start one.
template <class T>
T* FindService() {
  return detail::service<T>;
}

/// Destroys all services, the youngest first. The engine calls it after its last object is gone.
void EndServices();

}  // namespace engine
