#pragma once

#include "engine/meta/Class.h"
#include "launch/states/GameStateMgr.h"

namespace game {

/// Decides at once where the launch begins.
class LaunchState : public BaseState {
 public:
  void OnStateEnter() override;
  static void Describe(meta::Class<LaunchState, BaseState>& c) { c.With(GameStateAttribute{}); }
};

/// The core managers are being started.
class GameInitState : public BaseState {
 public:
  void OnStateEnter() override;
  static void Describe(meta::Class<GameInitState, BaseState>& c) { c.With(GameStateAttribute{}); }
};

/// The scripts run the game.
class GameMainState : public BaseState {
 public:
  static void Describe(meta::Class<GameMainState, BaseState>& c) { c.With(GameStateAttribute{}); }
};

/// Plays the intro, and then launches.
class MovieState : public BaseState {
 public:
  void OnStateEnter() override;
  static void Describe(meta::Class<MovieState, BaseState>& c) { c.With(GameStateAttribute{}); }
};

/// Does nothing: a new application comes from the store.
class ApkDownloadState : public BaseState {
 public:
  static void Describe(meta::Class<ApkDownloadState, BaseState>& c) { c.With(GameStateAttribute{}); }
};

}  // namespace game
