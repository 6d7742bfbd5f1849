#include "engine/meta/Event.h"

namespace engine {

EventBase::ListenerId EventBase::Insert(Listener listener) {
  RemoveIf([](const Listener&) { return false; });
  auto grown = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
  if (listeners_) *grown = *listeners_;
  listener.id = ++lastId_;
  grown->push_back(std::make_shared<Listener>(std::move(listener)));
  listeners_ = std::move(grown);
  return lastId_;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& leaves) {
  if (empty()) return;
  auto kept = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
  for (const auto& listener : *listeners_) {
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

void EventBase::AddScript(const lua::Function& function) {
  if (adapt_ == nullptr) throw Error("this event is not open to scripts");
  if (function) Insert({adapt_(function), std::nullopt, function});
}

void EventBase::RemoveScript(const lua::Function& function) {
  ListenerId last = 0;
  if (empty()) return;
  for (const auto& listener : *listeners_) {
    if (listener->script == function) last = listener->id;
  }
  Remove(last);
}

void EventBase::ClearScripts() {
  RemoveIf([](const Listener& listener) { return listener.script.has_value(); });
}

void EventBase::Describe(meta::Class<EventBase, Object>& c) {
  c.Name("Event");
  c.Publish("Engine");
  c.Method<&EventBase::AddScript>("Add");
  c.Method<&EventBase::RemoveScript>("Remove");
  c.Method<&EventBase::ClearScripts>("Clear");
}

}  // namespace engine
