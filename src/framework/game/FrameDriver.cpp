/*
 * Sets up the application's frame behaviour once and advances the shared frame services on each
 * tick.
 */
#include "framework/game/FrameDriver.h"

#include "core/frame/Loom.h"
#include "core/frame/OS.h"
#include "core/frame/TickTools.h"
#include "core/settings/AppConst.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"

namespace game {

void ApplyFrameSettings() {
  engine::Application::setTargetFrameRate(AppConst::GameFrameRate);
  engine::Application::setLoadingPriority(engine::LoadingPriority::High);
  engine::Application::setRunInBackground(true);
  engine::Screen::setSleepTimeout(engine::Screen::kNeverSleep);
}

void TickFrameServices() {
  // The clock is stored before `TickTools` and `Loom` run, so that work they start reads this
  // frame's time and count from `OS`.
  OS::setTime(static_cast<float>(engine::Time::time()));
  OS::setFrameCount(engine::Time::frameCount());
  TickTools::Tick(engine::Time::deltaTime());
  Loom::Tick();
}

}  // namespace game
