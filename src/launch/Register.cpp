#include "launch/Register.h"

#include "framework/game/GameManager.h"
#include "launch/UpdateManager.h"
#include "launch/screens/ButtonMessage.h"
#include "launch/states/ResDownloadState.h"
#include "launch/states/ResExtractState.h"
#include "launch/states/SimpleStates.h"
#include "launch/states/VersionStates.h"
#include "sdk/Register.h"
#include "ui/Register.h"

namespace game {
namespace {

/// While a restart brings the content up to date the old scripts still run, and must not interrupt it.
void CheckResUpdate() {
  GameStateMgr& states = *GameStateMgr::Ins();
  const std::string state = states.currentStateName();
  if (state != "ResExtractState" && state != "ResVersionState" && state != "ResDownloadState") states.GameVersion();
}

}  // namespace

void RegisterLaunch() {
  RegisterUi();
  RegisterSdk();
  meta::Register<LaunchState, ResExtractState, ResVersionState, ResDownloadState, GameInitState, GameMainState,
                 GameVersionState, MovieState, ApkDownloadState>();
  meta::Register<UpdateManager, ButtonMessage>();
  GameManager::SetResUpdateCheck(CheckResUpdate);
}

}  // namespace game
