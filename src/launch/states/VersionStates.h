#pragma once

#include <string>

#include "core/states/IState.h"
#include "launch/content/UpdateServer.h"

namespace game {

/// Asks the update server for its version and, when that is news, for its file list. It stays, with nothing running,
/// while the network box or the force-update box is shown.
class ResVersionState : public BaseState {
 public:
  void OnStateEnter() override;
  void OnStateLeave() override { server_.Cancel(); }

  static void Describe(meta::Class<ResVersionState, BaseState>& c);

 private:
  void OnCheckUpdateUrl(const VersionFile& reply);
  /// Enters the game with the content that is there.
  static void OnResFinished();

  UpdateServer server_;
  std::string _checkUpdateUrl;
};

/// The same question from within the game. It only tells the scripts, through "GameApp.ResNeedUpdate".
class GameVersionState : public BaseState {
 public:
  void OnStateEnter() override;
  /// A restart may leave it before the server answers; the news would then reach the scripts in the middle of it.
  void OnStateLeave() override { server_.Cancel(); }

  static void Describe(meta::Class<GameVersionState, BaseState>& c);

 private:
  void OnResVersion(int latestVersion);
  void ReturnToGame();

  UpdateServer server_;
};

}  // namespace game
