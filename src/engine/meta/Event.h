#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/meta/Class.h"

namespace engine {

/// The side of an `Event` that does not depend on its arguments; what scripts hold.
class EventBase : public Object {
 public:
  using ListenerId = std::uint64_t;

  bool empty() const { return !listeners_ || listeners_->empty(); }
  void Remove(ListenerId id);
  void Clear();

  static void Describe(meta::Class<EventBase, Object>& c);

 protected:
  struct Listener {
    /// The `std::function` of the event's signature.
    std::shared_ptr<const void> callback;
    std::optional<Ref<Object>> owner;
    std::optional<lua::Function> script;
    ListenerId id = 0;
    bool removed = false;

    bool active() const { return !removed && (!owner || *owner) && (!script || *script); }
  };
  /// Replaced on every change, so that a running call keeps the list it began with.
  using Listeners = std::shared_ptr<const std::vector<std::shared_ptr<Listener>>>;

  ListenerId Insert(Listener listener);
  Listeners listeners() const { return listeners_; }

 private:
  template <class>
  friend struct lua::Convert;

  void AddScript(const lua::Function& function);
  void RemoveScript(const lua::Function& function);
  void ClearScripts();
  void RemoveIf(const std::function<bool(const Listener&)>& leaves);

  Listeners listeners_;
  ListenerId lastId_ = 0;
  /// Set on the way to Lua, so that only a published event needs arguments that Lua can take.
  mutable std::shared_ptr<const void> (*adapt_)(const lua::Function&) = nullptr;
};

/// A list of callbacks, run in the order they were added. One that fails is logged and the rest still run; one that
/// is added meanwhile waits for the next time, and one that is removed meanwhile is skipped.
///
/// Published as a field, it gives scripts `event:Add(fn)`, `event:Remove(fn)` and `event:Clear()`; assigning a
/// function or nil to the field replaces the scripts' callbacks.
template <class... Args>
class Event : public EventBase {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerId Add(Callback callback) { return Insert({std::make_shared<Callback>(std::move(callback))}); }
  /// Adds a callback that ends with `owner`, and so may capture it.
  ListenerId Add(Object& owner, Callback callback) {
    return Insert({std::make_shared<Callback>(std::move(callback)), Ref<Object>(owner)});
  }

  void operator()(Args... args) const { Raise(args...); }
  /// The same, and tells whether every callback came through.
  bool Raise(Args... args) const {
    const Listeners current = listeners();
    if (!current) return true;
    bool cameThrough = true;
    for (const auto& listener : *current) {
      if (!listener->active()) continue;
      cameThrough &= Guarded([&] { (*static_cast<const Callback*>(listener->callback.get()))(args...); });
    }
    return cameThrough;
  }
};

}  // namespace engine

template <class... Args>
struct lua::Convert<engine::Event<Args...>> : lua::detail::ConvertInstance<engine::EventBase> {
  using Event = engine::Event<Args...>;

  static void Push(lua_State* L, const Event& event) {
    event.adapt_ = &Adapt;
    Convert<engine::EventBase>::Push(L, event);
  }
  static void Assign(lua_State* L, int index, Event& event) {
    const Function function = Convert<Function>::Get(L, index);
    event.adapt_ = &Adapt;
    event.ClearScripts();
    if (function) event.AddScript(function);
  }

 private:
  static std::shared_ptr<const void> Adapt(const Function& function) {
    return std::make_shared<typename Event::Callback>(Callback<void, Args...>{function});
  }
};
