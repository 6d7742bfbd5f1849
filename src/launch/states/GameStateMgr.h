#pragma once

#include <memory>
#include <string>

#include "core/singletons/Singleton.h"
#include "core/states/StateMachine.h"

namespace game {

/// Class attribute of the launch states, by which `GameStateMgr` finds them.
struct GameStateAttribute : AutoRegisterAttribute {};

/// Owns the launch states, one of which is current:
///
///     Launch → [ResExtract →] ResVersion → [ResDownload →] GameInit → GameMain ⇄ GameVersion
class GameStateMgr : public Singleton<GameStateMgr> {
 public:
  void Init() override;
  void UnInit() override;
  void Tick(int deltaMs);

  /// By class name; an unknown one changes nothing. A state may go to another while it is being entered.
  void GotoState(const std::string& name);

  void Launch() { GotoState("LaunchState"); }
  void ResExtract() { GotoState("ResExtractState"); }
  void ResVersion() { GotoState("ResVersionState"); }
  void ResDownload() { GotoState("ResDownloadState"); }
  void GameInit() { GotoState("GameInitState"); }
  void GameMain() { GotoState("GameMainState"); }
  void GameVersion() { GotoState("GameVersionState"); }
  void Movie() { GotoState("MovieState"); }
  void ApkDownload() { GotoState("ApkDownloadState"); }

  /// Goes to the first state that has work to do on the content.
  void GameLaunch();

  /// The state last gone to.
  IState* GetTarState() const { return gameState ? gameState->tarState().get() : nullptr; }
  IState* GetCurrentState() const { return gameState ? gameState->TopState().get() : nullptr; }
  std::string currentStateName() const;

 private:
  friend Singleton;
  GameStateMgr() = default;

  /// Shared with the calls that run in it, since a state may end the manager.
  std::shared_ptr<StateMachine> gameState = std::make_shared<StateMachine>();
};

}  // namespace game
