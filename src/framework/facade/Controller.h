#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "framework/facade/Command.h"
#include "framework/facade/View.h"

namespace game {

class IController {
 public:
  virtual ~IController() = default;

  /// Replaces an earlier command of that name.
  virtual void RegisterCommand(const std::string& messageName, CommandKind commandType) = 0;
  virtual void RemoveCommand(const std::string& messageName) = 0;
  virtual bool HasCommand(const std::string& messageName) const = 0;

  /// A new view's names are kept as given, repeats included; a known view gains those it lacks.
  virtual void RegisterViewCommand(View& view, std::span<const std::string> commandNames) = 0;
  /// Takes each name out of the view's list once.
  virtual void RemoveViewCommand(View& view, std::span<const std::string> commandNames) = 0;

  /// Runs the message's command or, only when it has none, tells the views that listen for it.
  virtual void ExecuteCommand(IMessage& message) = 0;
};

/// Routes messages to commands and views, which may change the routes while they run. Main thread only.
class Controller : public IController {
 public:
  static Controller& Instance();

  void RegisterCommand(const std::string& messageName, CommandKind commandType) override;
  void RemoveCommand(const std::string& messageName) override { m_commandMap.erase(messageName); }
  bool HasCommand(const std::string& messageName) const override { return m_commandMap.contains(messageName); }
  void RegisterViewCommand(View& view, std::span<const std::string> commandNames) override;
  void RemoveViewCommand(View& view, std::span<const std::string> commandNames) override;
  void ExecuteCommand(IMessage& message) override;

 private:
  struct Listener {
    engine::Ref<View> view;
    std::vector<std::string> names;

    bool Hears(const std::string& name) const;
  };

  Listener* Find(const View& view);

  std::map<std::string, CommandKind> m_commandMap;
  /// In order of registration.
  std::vector<Listener> m_viewCmdMap;
};

}  // namespace game
