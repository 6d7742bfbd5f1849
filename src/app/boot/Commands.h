#pragma once

#include "framework/facade/Command.h"

namespace game {

/// Creates the core managers.
class StartUpCommand : public ControllerCommand {
 public:
  void Execute(IMessage& message) override;
};

/// Takes the core managers down and brings the same ones up again.
class RestartCommand : public ControllerCommand {
 public:
  void Execute(IMessage& message) override;
};

/// Hands a message's code and text to "NetWork.OnSocket".
class SocketCommand : public ControllerCommand {
 public:
  void Execute(IMessage& message) override;
};

}  // namespace game
