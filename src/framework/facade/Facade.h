#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/facade/Controller.h"

namespace game {

/// The front of the command controller, and a registry of managers by name.
class Facade {
 public:
  virtual ~Facade() = default;

  void RegisterCommand(const std::string& commandName, CommandKind commandType);
  void RemoveCommand(const std::string& commandName) { m_controller.RemoveCommand(commandName); }
  bool HasCommand(const std::string& commandName) const { return m_controller.HasCommand(commandName); }
  void RegisterMultiCommand(const CommandKind& commandType, std::span<const std::string> commandNames);
  void RemoveMultiCommand(std::span<const std::string> commandNames);
  void SendMessageCommand(const std::string& message, MessageBody body = {});

  /// A name that is taken keeps its object.
  void AddManager(const std::string& typeName, engine::Object& obj) { m_Managers().try_emplace(typeName, obj); }
  /// The object of that name; when there is none, a new component on the scene object "GameManager".
  template <class T>
  engine::Ref<T> AddManager(const std::string& typeName) {
    if (!m_Managers().contains(typeName)) AddManager(typeName, AppGameManager()->AddComponent<T>());
    return GetManager<T>(typeName);
  }
  template <class T>
  engine::Ref<T> GetManager(const std::string& typeName) const {
    const auto found = m_Managers().find(typeName);
    return found != m_Managers().end() ? dynamic_cast<T*>(found->second.get()) : nullptr;
  }
  /// A component is destroyed as well.
  void RemoveManager(const std::string& typeName);

 private:
  static engine::Ref<engine::SceneObject> AppGameManager() { return engine::SceneObject::Find("GameManager"); }
  /// Shared by all facades.
  static std::map<std::string, engine::AssetRef<engine::Object>>& m_Managers();

  IController& m_controller = Controller::Instance();
};

}  // namespace game
