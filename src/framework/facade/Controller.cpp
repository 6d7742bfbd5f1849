/*
 * Holds two routing tables, one from message names to command makers and one of views with the
 * names each listens for. `ExecuteCommand` tries the commands first and turns to the views only
 * for a name with no entry there. Views are held by `Ref`, so one that is gone reads as null and
 * is skipped or swept out.
 */
#include "framework/facade/Controller.h"

#include <algorithm>

#include "engine/base/Service.h"

namespace game {

Controller& Controller::Instance() { return engine::Service<Controller>(); }

void Controller::RegisterCommand(const std::string& messageName, CommandKind commandType) {
  m_commandMap[messageName] = std::move(commandType);
}

void Controller::RegisterViewCommand(View& view, std::span<const std::string> commandNames) {
  // Sweeps out views that are gone, before `Find` takes a pointer into the vector that erasing
  // would invalidate.
  std::erase_if(m_viewCmdMap, [](const Listener& listener) { return !listener.view; });
  Listener* listener = Find(view);
  if (listener == nullptr) return m_viewCmdMap.push_back({view, {commandNames.begin(), commandNames.end()}});
  for (const std::string& name : commandNames) {
    if (!listener->Hears(name)) listener->names.push_back(name);
  }
}

void Controller::RemoveViewCommand(View& view, std::span<const std::string> commandNames) {
  Listener* listener = Find(view);
  if (listener == nullptr) return;
  for (const std::string& name : commandNames) {
    const auto found = std::ranges::find(listener->names, name);
    if (found != listener->names.end()) listener->names.erase(found);
  }
}

void Controller::ExecuteCommand(IMessage& message) {
  if (const auto mapped = m_commandMap.find(message.Name()); mapped != m_commandMap.end()) {
    // The command belongs to this block and not to the map, so it may remove or replace its own
    // route while it runs. An empty maker still counts as a route: nothing runs and the views are
    // not told.
    const std::unique_ptr<ICommand> command = mapped->second ? mapped->second() : nullptr;
    if (command) command->Execute(message);
    return;
  }
  // Collected first, because `OnMessage` may register views and so move the list's elements.
  std::vector<engine::Ref<View>> views;
  for (const Listener& listener : m_viewCmdMap) {
    if (listener.Hears(message.Name())) views.push_back(listener.view);
  }
  for (const engine::Ref<View>& view : views) {
    if (view) view->OnMessage(message);
  }
}

bool Controller::Listener::Hears(const std::string& name) const { return std::ranges::count(names, name) > 0; }

Controller::Listener* Controller::Find(const View& view) {
  const auto found = std::ranges::find_if(m_viewCmdMap, [&](const Listener& each) { return each.view == &view; });
  return found == m_viewCmdMap.end() ? nullptr : &*found;
}

}  // namespace game
