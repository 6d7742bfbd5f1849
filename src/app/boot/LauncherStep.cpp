/*
 * Leads the launch path into GameFramework, on a first start or a restart.
 */
#include "app/boot/LauncherStep.h"

#include "app/boot/BootObject.h"
#include "launch/GameFramework.h"

namespace game {

void LauncherStep::OnCreate() {
  // Asked before the object is made, since afterwards the answer would be yes on every start.
  const bool isRestart = BootObjectExists();
  if (!isRestart) CreateBootObject();
  const Ref<GameFramework> launch = GameFramework::Ins();
  if (isRestart) launch->SetRestart();
}

void LauncherStep::Describe(meta::Class<LauncherStep, engine::Component>& c) { c.InNamespace("ClientFramework"); }

}  // namespace game
