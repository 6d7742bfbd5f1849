#pragma once

#include <functional>
#include <memory>

#include "framework/facade/Message.h"

namespace game {

/// What is done for a message. A command object lives for one message.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute(IMessage& message) = 0;
};

class ControllerCommand : public ICommand {
 public:
  void Execute(IMessage&) override {}
};

/// Makes the command for one message.
using CommandKind = std::function<std::unique_ptr<ICommand>()>;

template <class Command>
CommandKind KindOf() {
  return [] { return std::make_unique<Command>(); };
}

}  // namespace game
