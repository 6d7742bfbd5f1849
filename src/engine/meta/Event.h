#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/meta/Class.h"

namespace engine {

/// The side of an `Event` that does not depend on its arguments; what scripts hold.
class EventBase : public Object {
 public:
  using ListenerId = std::uint64_t;

  /// How many runs of the calls of scene data may stand one inside another, of whatever events: calls that raise
  /// events whose calls raise events again. A run beyond it is skipped with a warning, and so is every further run
  /// until the outermost one ends; the calls that the runs in progress have yet to make still go.
  static constexpr int kDeepestCalls = 8;
  /// How many calls of scene data one outermost run may make, with all the runs within it. A screen's data binds a
  /// few calls to an event and seldom raises another event from them, so that real data makes tens at most; the
  /// depth alone would still let calls that each raise several events multiply to millions. A call beyond it is
  /// skipped with a warning, and so is every further call and run until the outermost run ends.
  static constexpr int kMostCalls = 1000;

  /// How many runs of the calls of scene data stand one inside another now.
  static int runningCalls();

  /// Whether it has no listeners; the calls of scene data do not count.
  bool empty() const { return !listeners_ || listeners_->empty(); }
  void Remove(ListenerId id);
  void Clear();

  /// Reads the calls that scene data binds, a list of `{"target": {"ref": …}, "component": …, "method": …,
  /// "argument": …}`, whose argument is a list for a method of several parameters. `eventValue` is the type in which a
  /// call keeps the event's own value, or null when it has none.
  void ReadCalls(const meta::Source& source, const std::type_info* eventValue);
  /// Takes the calls of `original`, which may be this event, with their references led through `remap`.
  void CopyCalls(const EventBase& original, const meta::Remap* remap);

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
  /// Runs the calls of scene data, each guarded; those that take the event's value get `eventValue`, a one-value
  /// tuple as their arguments are. Tells whether no call failed: one skipped for the bounds above did not fail.
  bool RunCalls(const void* eventValue) const;
  bool hasCalls() const { return calls_ != nullptr; }

 private:
  template <class>
  friend struct lua::Convert;

  void AddScript(const lua::Function& fn);
  void RemoveScript(const lua::Function& fn);
  void ClearScripts();
  void RemoveIf(const std::function<bool(const Listener&)>& leaves);

  /// A method of an object of the same tree, with the arguments that scene data gives it.
  struct Call {
    Ref<Object> receiver;
    const meta::Binding* binding = nullptr;
    /// The tuple that `binding` takes; null when the method takes nothing or the event's value.
    std::shared_ptr<const void> arguments;
    bool takesEventValue = false;
  };
  static Call ReadCall(const meta::Source& source, const std::type_info* eventValue);
  struct Calls {
    std::vector<Call> list;
    /// The object that has the event as its field, and that field, for the warning when the calls run too deep.
    Ref<Object> owner;
    const meta::Field* field = nullptr;
  };
  /// The event's field, its object's class and the object's path, as a warning names them.
  static std::string NameOf(const Calls& calls);
  struct Nest;
  /// Tells once per event and frame that its calls were stopped by a bound, and which.
  void WarnOfRunaway(Nest& nest, std::string_view bound, const Calls& calls) const;

  Listeners listeners_;
  /// Replaced as a whole, as the listeners are; null when there are none.
  std::shared_ptr<const Calls> calls_;
  ListenerId lastId_ = 0;
  /// Set on the way to Lua, so that only a published event needs arguments that Lua can take.
  mutable std::shared_ptr<const void> (*adapt_)(const lua::Function&) = nullptr;
};

/// The type in which a call of scene data keeps the value of an event that gives `Args`; void when it has none.
template <class... Args>
struct EventValueOf : std::type_identity<void> {};
template <meta::detail::Bindable A>
struct EventValueOf<A> : std::type_identity<meta::detail::Bound<A>> {};

/// A list of callbacks, run in the order they were added. One that fails is logged and the rest still run; one that
/// is added meanwhile waits for the next time, and one that is removed meanwhile is skipped. The calls that scene
/// data binds run first; one that names no argument of a method with one parameter gets the event's own value.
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
    bool cameThrough = true;
    if (hasCalls()) {
      // Named here, where the classes of the arguments are complete.
      using Value = typename EventValueOf<Args...>::type;
      if constexpr (std::is_void_v<Value>) {
        cameThrough = RunCalls(nullptr);
      } else {
        const std::tuple<Value> value(args...);
        cameThrough = RunCalls(&value);
      }
    }
    const Listeners current = listeners();
    if (!current) return cameThrough;
    for (const auto& listener : *current) {
      if (!listener->active()) continue;
      cameThrough &= Guarded([&] { (*static_cast<const Callback*>(listener->callback.get()))(args...); });
    }
    return cameThrough;
  }
};

}  // namespace engine

/// Events of scene data hold calls, which a copy takes over with its tree; the listeners stay behind.
template <class... Args>
struct meta::Codec<engine::Event<Args...>> {
  using Event = engine::Event<Args...>;

  static void Read(Event& event, const Source& source) {
    using Value = typename engine::EventValueOf<Args...>::type;
    if constexpr (std::is_void_v<Value>) {
      event.ReadCalls(source, nullptr);
    } else {
      event.ReadCalls(source, &typeid(Value));
    }
  }
  static void Copy(Event& event, const Event& original, const Remap* remap) { event.CopyCalls(original, remap); }
  static void Redirect(Event& event, const Remap& remap) { event.CopyCalls(event, &remap); }
};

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
