/*
 * Boots in two steps: Setup puts Main on a new boot object, and Main starts the managers and then
 * ticks the frame services.
 */
#include "app/boot/Setup.h"

#include "app/boot/AppFacade.h"
#include "app/boot/BootObject.h"
#include "core/log/DebugLog.h"
#include "framework/game/FrameDriver.h"
#include "framework/game/FrameGuard.h"

namespace game {

void Setup::OnCreate() {
  // The first Main lives on with the boot object, so a restart must not add a second one.
  if (BootObjectExists()) return AppFacade::Instance().Restart();
  CreateBootObject().AddComponent<Main>();
}

void Setup::Describe(meta::Class<Setup, engine::Component>& c) { c.InNamespace("ClientFramework"); }

void Main::OnCreate() {
  gameObject().KeepAcrossScenes();
  ApplyFrameSettings();
}

void Main::Start() { AppFacade::Instance().StartUp(); }

void Main::Update() {
  GuardFrame("Main", [] {
    TickFrameServices();
    DebugLog::Tick();
  });
}

void Main::Describe(meta::Class<Main, engine::Component>& c) { c.InNamespace("ClientFramework"); }

}  // namespace game
