/*
 * Moves the launch from state to state on one state machine and picks the state it begins with.
 * Once the manager has ended there is no machine: ticks do nothing and a change of state is only
 * logged as an error.
 */
#include "launch/states/GameStateMgr.h"

#include <utility>

#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "launch/content/AppVersionMgr.h"

namespace game {

void GameStateMgr::Init() {
  Singleton::Init();
  if (gameState) gameState->RegisterStateByAttributes<GameStateAttribute>();
}

void GameStateMgr::UnInit() {
  Singleton::UnInit();
  // The member is emptied before the states are cleared, so one that calls back meanwhile finds no
  // machine to change.
  if (const auto machine = std::exchange(gameState, nullptr)) machine->Clear();
}

void GameStateMgr::Tick(int deltaMs) {
  if (const auto machine = gameState) machine->Tick(deltaMs);
}

void GameStateMgr::GotoState(const std::string& name) {
  const auto machine = gameState;
  if (!machine) return DebugLog::Error("[GameStateMgr] GotoState gameState == null");
  DebugLog::Log("[GameStateMgr] Goto State {0}", name);
  machine->ChangeState(name);
}

// Any mode but 1 skips both extraction and the version check. Extraction comes first, and goes on
// to the version check by itself.
void GameStateMgr::GameLaunch() {
  if (AppConst::ResourceMode() != 1) return GameInit();
  if (AppVersionMgr::Ins()->IsNeedExtractRes()) return ResExtract();
  ResVersion();
}

std::string GameStateMgr::currentStateName() const {
  const IState* state = GetCurrentState();
  return state != nullptr ? state->name() : "unkown state";
}

}  // namespace game
