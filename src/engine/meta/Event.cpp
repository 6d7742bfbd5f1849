/*
 * Keeps two lists for an event, the listeners that code and scripts add and the calls that scene
 * data binds, and replaces a list instead of editing it, so that a run in progress keeps its own.
 * `ReadCalls` resolves receivers, methods and arguments while loading, which leaves `RunCalls`
 * little more than invoking them. `CopyCalls` points the calls of a copy at the copy's objects.
 * The runs of all events share one `Nest`, whose depth and count stop cycles.
 */
#include "engine/meta/Event.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/meta/Source.h"
#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

EventBase::ListenerId EventBase::Insert(Listener listener) {
  // Nothing is asked to leave, but `RemoveIf` also drops listeners whose owner or script has
  // ended, so dead ones do not pile up.
  RemoveIf([](const Listener&) { return false; });
  auto grown = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
  if (listeners_) *grown = *listeners_;
  // Ids start at 1, which leaves 0 to mean no listener in `RemoveScript`.
  listener.id = ++lastId_;
  grown->push_back(std::make_shared<Listener>(std::move(listener)));
  listeners_ = std::move(grown);
  return lastId_;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& leaves) {
  if (empty()) return;
  auto kept = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
  for (const auto& listener : *listeners_) {
    // The entries are shared between the old list and the new, so a raise still walking the old
    // one sees this flag through `active()` and skips the listener.
    listener->removed = !listener->active() || leaves(*listener);
    if (!listener->removed) kept->push_back(listener);
  }
  listeners_ = std::move(kept);
}

void EventBase::Remove(ListenerId id) {
  RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Clear() {
  RemoveIf([](const Listener&) { return true; });
}

void EventBase::AddScript(const lua::Function& fn) {
  if (adapt_ == nullptr) throw Error("this event is not open to scripts");
  // The function is stored beside its adapted callback because `RemoveScript` compares it and
  // `ClearScripts` knows script listeners by it.
  if (fn) Insert({adapt_(fn), std::nullopt, fn});
}

void EventBase::RemoveScript(const lua::Function& fn) {
  ListenerId last = 0;
  if (empty()) return;
  for (const auto& listener : *listeners_) {
    // The latest match wins: of a function added twice, one call removes the second. Without a
    // match `last` stays 0, which no listener has.
    if (listener->script == fn) last = listener->id;
  }
  Remove(last);
}

void EventBase::ClearScripts() {
  RemoveIf([](const Listener& listener) { return listener.script.has_value(); });
}

void EventBase::ReadCalls(const meta::Source& source, const std::type_info* eventValue) {
  auto calls = std::make_shared<Calls>();
  source.EachItem([&](const meta::Source& item) { calls->list.push_back(ReadCall(item, eventValue)); });
  calls->owner = source.owner();
  calls->field = source.field();
  // Assigned only once the whole list is read, so an error thrown on the way leaves the earlier
  // calls in place. Null for an empty list is what `hasCalls()` relies on.
  calls_ = calls->list.empty() ? nullptr : std::move(calls);
}

EventBase::Call EventBase::ReadCall(const meta::Source& source, const std::type_info* eventValue) {
  constexpr std::array<std::string_view, 4> kKeys = {"target", "component", "method", "argument"};
  source.EachKey([&](const std::string& key, const meta::Source&) {
    if (std::ranges::find(kKeys, key) == kKeys.end()) throw Error("a call has no such key");
  });
  // Without a component, the object itself receives the call.
  const meta::Type* receiverType = &meta::TypeOf<Object>();
  // Read before the target, whose reference is looked up as this type.
  source.WithKey("component", [&](const meta::Source& name) {
    receiverType = meta::FindType(name.Text());
    if (receiverType == nullptr) throw Error("there is no class \"{}\"", name.Text());
  });
  Call call;
  source.WithKey("target", [&](const meta::Source& target) {
    call.receiver = target.Reference(*receiverType, false).get();
    if (!call.receiver) throw Error(R"(expected {"ref": "path"}, got null)");
  });
  if (!call.receiver) throw Error("the key \"target\" is missing");

  std::span<const meta::Binding* const> bindings;
  source.WithKey("method", [&](const meta::Source& name) {
    // Searched on the receiver's own type, not on `receiverType`.
    const meta::Method* method = call.receiver->type()->FindMethod(name.Text());
    if (method == nullptr || method->bindings.empty()) {
      throw Error("{} has no method \"{}\" that data may call", call.receiver->type()->name, name.Text());
    }
    bindings = method->bindings;
  });
  // The lambda above throws for a method without bindings, so an empty span can only mean that the
  // key was absent.
  if (bindings.empty()) throw Error("the key \"method\" is missing");
  const auto found = [&](const auto& fits) {
    const auto binding = std::ranges::find_if(bindings, fits);
    return binding == bindings.end() ? nullptr : *binding;
  };
  const meta::Binding* const withParameters =
      found([](const meta::Binding* binding) { return !binding->takes.empty(); });

  // A given argument decides first, then an overload without parameters, then the event's value.
  // With overloads taking nothing and an int, an int event and no argument, the one taking nothing
  // is called.
  source.WithKey("argument", [&](const meta::Source& argument) {
    if (withParameters == nullptr) throw Error("the method takes no argument");
    call.binding = withParameters;
    call.arguments = call.binding->read(argument);
  });
  if (call.binding) return call;
  if ((call.binding = found([](const meta::Binding* binding) { return binding->takes.empty(); }))) return call;
  // Only a method of one parameter can take the event's value; one of several needs its list.
  call.binding = found([&](const meta::Binding* binding) {
    return eventValue && binding->takes.size() == 1 && *binding->takes.front() == *eventValue;
  });
  if (call.binding) {
    call.takesEventValue = true;
    return call;
  }
  // `withParameters` is not null here: there is at least one binding, and one without parameters
  // would have returned above.
  if (withParameters->takes.size() > 1)
    throw Error("the method needs its {} arguments as a list", withParameters->takes.size());
  throw Error("the method needs an argument of a kind that the event does not give");
}

void EventBase::CopyCalls(const EventBase& original, const meta::Remap* remap) {
  // Without references to lead elsewhere, both events can share one list, since it is never
  // changed once set.
  if (!original.calls_ || !remap) {
    calls_ = original.calls_;
    return;
  }
  auto calls = std::make_shared<Calls>(*original.calls_);
  calls->owner = (*remap)(calls->owner.get());
  for (Call& call : calls->list) {
    call.receiver = (*remap)(call.receiver.get());
    // Arguments may hold references too, so the binding copies its own tuple through `remap`.
    if (call.arguments) call.arguments = call.binding->copy(call.arguments.get(), *remap);
  }
  calls_ = std::move(calls);
}

/// The runs of calls of scene data that stand one inside another now, through whatever events.
struct EventBase::Nest {
  int depth = 0;
  /// Made since the outermost run began.
  int calls = 0;
  /// Set once a bound was met, until the outermost run ends.
  bool runaway = false;
  /// Kept alive by the outermost run itself.
  const Calls* outermost = nullptr;
  /// The events whose runaway has been told in the frame `warnedIn`.
  std::unordered_set<const EventBase*> warned;
  int warnedIn = -1;
};

int EventBase::runningCalls() { return Service<Nest>().depth; }

bool EventBase::RunCalls(const void* eventValue) const {
  // Holds the list alive even if a call replaces `calls_`. `Raise` checks `hasCalls()` first, as
  // the pointer is dereferenced below.
  const auto current = calls_;
  // Data may bind calls that raise events whose calls raise events again: a cycle would run until the stack ends,
  // and calls that each raise several events would multiply. So all runs in progress share one depth and one count.
  Nest& nest = Service<Nest>();
  if (nest.runaway) return true;
  // Depths 0 to 7 run, so the ninth nested run is the first one skipped.
  if (nest.depth == kDeepestCalls) {
    nest.runaway = true;
    WarnOfRunaway(nest,
                  fmt::format("would stand more than {} deep in the events that they raise; they and every "
                              "further run are skipped",
                              kDeepestCalls),
                  *current);
    return true;
  }
  struct Nested {
    Nest& nest;
    Nested(Nest& nest, const Calls& calls) : nest(nest) {
      // Only the run that finds the depth at 0 is the outermost, and only its end resets the
      // shared state, in the destructor.
      if (nest.depth++ == 0) nest.outermost = &calls;
    }
    ~Nested() {
      if (--nest.depth > 0) return;
      nest.calls = 0;
      nest.runaway = false;
      nest.outermost = nullptr;
    }
  } nested(nest, *current);

  bool cameThrough = true;
  for (const Call& call : current->list) {
    // Like a listener whose owner ended, a call whose receiver is gone is passed over.
    Object* receiver = call.receiver.get();
    if (receiver == nullptr) continue;
    if (nest.calls == kMostCalls) {
      // Warns once: runs further out still reach this bound with calls left, find the flag set and
      // just stop.
      if (!std::exchange(nest.runaway, true)) {
        WarnOfRunaway(nest,
                      fmt::format("would make more than {} calls through the events that they raise; they and "
                                  "every further call are skipped",
                                  kMostCalls),
                      *current);
      }
      break;
    }
    // Counted before the call is made, so that runs nested in it see it.
    ++nest.calls;
    const void* arguments = call.takesEventValue ? eventValue : call.arguments.get();
    // `&=` does not short-circuit, so the calls after a failed one are still made.
    cameThrough &= Guarded([&] { call.binding->call(*receiver, arguments); });
  }
  return cameThrough;
}

// A field `onClick` of a class `Button`, on an object `Ok` under `Menu`, reads `onClick of Button
// "Menu/Ok"`. The owner may be gone by now, which leaves just the field's name.
std::string EventBase::NameOf(const Calls& calls) {
  std::string name = calls.field ? calls.field->name : "an event";
  const Object* owner = calls.owner.get();
  if (owner && owner->type()) name += " of " + owner->type()->name;
  const auto* component = dynamic_cast<const Component*>(owner);
  if (component == nullptr) return name;
  std::string path = component->name();
  for (Ref<SceneObject> above = component->gameObject().parent(); above; above = above->parent()) {
    // The path grows from its end, so the slash goes in front first and the parent's name in front
    // of that.
    path.insert(0, 1, '/');
    path.insert(0, above->name);
  }
  return fmt::format("{} \"{}\"", name, path);
}

void EventBase::WarnOfRunaway(Nest& nest, std::string_view bound, const Calls& calls) const {
  // A new frame empties the set, which lets an event warn again. Its pointers are only compared,
  // never followed, so they may outlive their events.
  if (nest.warnedIn != Time::frameCount()) {
    nest.warned.clear();
    nest.warnedIn = Time::frameCount();
  }
  if (!nest.warned.insert(this).second) return;
  const std::string within =
      nest.outermost && nest.outermost != &calls ? ", raised within those of " + NameOf(*nest.outermost) : "";
  Log::Warning("The calls bound to {}{} {} until the outermost run ends", NameOf(calls), within, bound);
}

void EventBase::Describe(meta::Class<EventBase, Object>& c) {
  c.Name("Event");
  c.Publish("Engine");
  c.Method<&EventBase::AddScript>("Add");
  c.Method<&EventBase::RemoveScript>("Remove");
  // From a script `Clear` removes only the scripts' listeners, unlike `EventBase::Clear`, which
  // removes those of C++ as well.
  c.Method<&EventBase::ClearScripts>("Clear");
}

}  // namespace engine
