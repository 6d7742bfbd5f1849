/*
 * Gives the short launch states their entry actions, each of which hands control on to a manager.
 */
#include "launch/states/SimpleStates.h"

#include "launch/GameFramework.h"
#include "launch/VideoPlayerMgr.h"

namespace game {

void LaunchState::OnStateEnter() {
  VideoPlayerMgr::Ins();
  GameStateMgr::Ins()->GameLaunch();
}

void GameInitState::OnStateEnter() { GameFramework::Ins()->CheckAndInitCoreSys(); }

void MovieState::OnStateEnter() {
  VideoPlayerMgr::Ins()->PlayVideo(VideoPlayerMgr::MovieName, [] {
    // Marked as played before the launch goes on, so that whatever runs next already finds it so.
    VideoPlayerMgr::Ins()->SetVideoPlayed();
    GameStateMgr::Ins()->GameLaunch();
  });
}

}  // namespace game
