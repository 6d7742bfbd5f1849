/*
 * Drives the application from its first frame. `Start` creates the base systems and launches the
 * state machine, and `Update` then ticks them. Once `CheckAndInitCoreSys` is called, a routine
 * runs one of two step tables behind the progress bar, one entry a frame, and enters the game at
 * the end. `_IsRestart` chooses the table, and `coreStart_` keeps the routine so that `SetRestart`
 * can stop it.
 */
#include "launch/GameFramework.h"

#include <span>

#include "core/files/PathUtil.h"
#include "core/frame/CCoroutineMgr.h"
#include "core/frame/CTimerMgr.h"
#include "core/log/DebugLog.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "framework/game/CoreSystems.h"
#include "framework/game/FrameDriver.h"
#include "framework/game/FrameGuard.h"
#include "framework/util/Util.h"
#include "launch/StartUpSteps.h"
#include "launch/VideoPlayerMgr.h"
#include "launch/content/AppVersionMgr.h"
#include "launch/screens/UIUpdateController.h"
#include "launch/screens/UpdateTexts.h"
#include "launch/states/GameStateMgr.h"

namespace game {
namespace {

using enum CoreSystem;
using CoreStep = void (*)();

constexpr CoreStep kStartSteps[] = {
    [] { CoreSystems::Create({Lua}); },       [] { CoreSystems::Create({Network}); },
    [] { CoreSystems::Create({Resources}); }, [] { CoreSystems::Create({Sound, ObjectPools, Emoji}); },
    [] { CoreSystems::Create({Game}); },
};

// Both shutting-down steps come before the first `Init`, so no group is started again while
// another is still to be shut down. The systems are brought back with `Init` here, where the first
// start uses `Create`.
constexpr CoreStep kRestartSteps[] = {
    [] {
      CoreSystems::UnInit({Game, Network});
    },
    [] {
      CoreSystems::UnInit({Sound, ObjectPools, Emoji, Lua, Resources});
    },
    [] {
      CoreSystems::Init({Lua, Network});
    },
    [] { CoreSystems::Init({Resources}); },
    [] {
      CoreSystems::Init({Sound, ObjectPools, Emoji, Game});
    },
};

// The coroutine holds only a span and a pointer across its waits, so the steps and the title must
// outlive it. The constant tables and string literals passed here do.
Routine RunBehindBar(const char* title, std::span<const CoreStep> steps) {
  DebugLog::Log(title);
  UIUpdateController::Ins()->SetUpdateMsg(UpdateTexts::Of(UpdateText::Entering));
  for (std::size_t done = 0; done < steps.size(); ++done) {
    // Set before the step runs, so the bar shows finished steps only: with five steps the third
    // runs at 2/5, or 0.4. Without the casts the integer division would give 0 each time.
    UIUpdateController::Ins()->SetPercent(static_cast<float>(done) / static_cast<float>(steps.size()));
    steps[done]();
    co_await engine::NextFrame{};
  }
  UIUpdateController::Ins()->SetPercent(1);
  GameStateMgr::Ins()->GameMain();
}

void HoldLandscape() {
  using engine::Screen;
  using enum engine::ScreenOrientation;
  Screen::SetAutorotatesTo(LandscapeLeft, true);
  Screen::SetAutorotatesTo(LandscapeRight, true);
  Screen::SetAutorotatesTo(Portrait, false);
  Screen::SetAutorotatesTo(PortraitUpsideDown, false);
  // Comes last, when the four permissions already leave only the two landscape positions to turn
  // to.
  Screen::setOrientation(AutoRotation);
}

}  // namespace

void GameFramework::Init() {
  MonoSingleton::Init();
  ApplyFrameSettings();
  DebugLog::Log("------------------ GameFramework Init ------------------");
  LogFolders();
  DebugLog::Log("PatchDownloadPath:{0}", PathUtil::PatchDownloadPath());
  InitLocalization();
}

void GameFramework::UnInit() {
  // The base ends the ticking first, so `TickBaseSys` no longer reaches for the systems destroyed
  // next.
  MonoSingleton::UnInit();
  DestroyBaseSys();
}

void GameFramework::Start() {
  HoldLandscape();
  InitBaseSys();
}

void GameFramework::Update() {
  GuardFrame("GameFramework", [this] { _Tick(Time::deltaTime()); });
}

void GameFramework::SetRestart() {
  _IsRestart = true;
  // Its last step would enter the game in the middle of the new launch.
  StopRoutine(coreStart_);
  UIUpdateController::Ins()->ShowWindow();
  GameStateMgr::Ins()->Launch();
}

// The flag is not cleared in this class: after one `SetRestart`, each later call runs the restart
// table.
void GameFramework::CheckAndInitCoreSys() { coreStart_ = StartRoutine(_IsRestart ? RestartCoreSys() : InitCoreSys()); }

Routine GameFramework::InitCoreSys() { return RunBehindBar("InitCoreSys", kStartSteps); }

Routine GameFramework::RestartCoreSys() { return RunBehindBar("RestartCoreSys", kRestartSteps); }

void GameFramework::DestroyCoreSys() { CoreSystems::Destroy(CoreSystems::kStartOrder); }

void GameFramework::InitBaseSys() {
  UIUpdateController::CreateInstance();
  CCoroutineMgr::CreateInstance();
  CTimerMgr::CreateInstance();
  AppVersionMgr::Ins();
  VideoPlayerMgr::Ins();
  // Comes last because it sets the launch states going, and the systems above must exist by then.
  GameStateMgr::Ins()->Launch();
}

void GameFramework::DestroyBaseSys() {
  VideoPlayerMgr::DestroyInstance();
  AppVersionMgr::DestroyInstance();
  GameStateMgr::DestroyInstance();
  CCoroutineMgr::DestroyInstance();
  CTimerMgr::DestroyInstance();
  UIUpdateController::DestroyInstance();
}

// Frame services run before the base systems, which get the frame's length in whole milliseconds.
void GameFramework::_Tick(float deltaTime) {
  if (!_IsInited) return;
  TickFrameServices();
  TickBaseSys(Util::SecToMs(deltaTime));
}

void GameFramework::TickBaseSys(int deltaMs) {
  CCoroutineMgr::Ins()->Tick(deltaMs);
  CTimerMgr::Ins()->Tick(deltaMs);
  GameStateMgr::Ins()->Tick(deltaMs);
}

}  // namespace game
