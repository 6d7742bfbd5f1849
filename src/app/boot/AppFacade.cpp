/*
 * Ties the start and restart messages to their commands as soon as the facade is constructed.
 */
#include "app/boot/AppFacade.h"

#include "app/boot/Commands.h"
#include "core/settings/NotifyConst.h"
#include "engine/base/Service.h"

namespace game {

AppFacade& AppFacade::Instance() { return engine::Service<AppFacade>(); }

void AppFacade::InitFramework() {
  RegisterCommand(NotifyConst::START_UP, KindOf<StartUpCommand>());
  RegisterCommand(NotifyConst::RESTART, KindOf<RestartCommand>());
}

void AppFacade::StartUp() {
  SendMessageCommand(NotifyConst::START_UP);
  // With its command gone, a second StartUp finds nothing to run and creates no managers twice.
  RemoveCommand(NotifyConst::START_UP);
}

void AppFacade::Restart() { SendMessageCommand(NotifyConst::RESTART); }

}  // namespace game
