/*
 * Holds the work behind the facade's messages; starting up also registers the socket command,
 * before the managers are created.
 */
#include "app/boot/Commands.h"

#include "app/boot/AppFacade.h"
#include "core/log/DebugLog.h"
#include "core/settings/NotifyConst.h"
#include "framework/game/CoreSystems.h"
#include "framework/lua/LuaFun.h"

namespace game {

void StartUpCommand::Execute(IMessage&) {
  DebugLog::Log("StartUpCommand:Execute");
  AppFacade::Instance().RegisterCommand(NotifyConst::DISPATCH_MESSAGE, KindOf<SocketCommand>());
  CoreSystems::Create(CoreSystems::kStartOrder);
}

void RestartCommand::Execute(IMessage&) {
  DebugLog::Log("RestartCommand:Execute");
  CoreSystems::Restart();
}

// A pair of code and text goes to Lua, and a nil body is silently ignored. A Lua value other than
// nil is an error.
void SocketCommand::Execute(IMessage& message) {
  const auto* event = std::get_if<std::pair<int, std::string>>(&message.Body());
  if (event) return LuaFun::NetWorkOnSocket().Call(event->first, event->second);
  if (!std::get<lua::Value>(message.Body()).isNil()) throw engine::Error("{} needs a code and a text", message.Name());
}

}  // namespace game
