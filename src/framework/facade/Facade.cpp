/*
 * Passes commands and messages on to the shared controller and keeps the named managers in one
 * service object, which makes them common to all facades.
 */
#include "framework/facade/Facade.h"

#include "engine/base/Service.h"

namespace game {
namespace {

struct Registry {
  std::map<std::string, engine::AssetRef<engine::Object>> managers;
};

}  // namespace

void Facade::RegisterCommand(const std::string& commandName, CommandKind commandType) {
  m_controller.RegisterCommand(commandName, std::move(commandType));
}

void Facade::RegisterMultiCommand(const CommandKind& commandType, std::span<const std::string> commandNames) {
  // Each name gets its own copy of the maker, so one can be removed or replaced without touching
  // the others.
  for (const std::string& name : commandNames) RegisterCommand(name, commandType);
}

void Facade::RemoveMultiCommand(std::span<const std::string> commandNames) {
  for (const std::string& name : commandNames) RemoveCommand(name);
}

void Facade::SendMessageCommand(const std::string& message, MessageBody body) {
  Message notification(message, std::move(body));
  m_controller.ExecuteCommand(notification);
}

void Facade::RemoveManager(const std::string& typeName) {
  // The cast gives null for an unknown name or for an object that is no component; such an object
  // only loses its entry.
  if (const auto component = GetManager<engine::Component>(typeName)) component->Destroy();
  m_Managers().erase(typeName);
}

std::map<std::string, engine::AssetRef<engine::Object>>& Facade::m_Managers() {
  return engine::Service<Registry>().managers;
}

}  // namespace game
