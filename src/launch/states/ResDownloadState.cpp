/*
 * Drives one downloader, made on entering and disposed of on leaving, and starts the game once it
 * is done.
 */
#include "launch/states/ResDownloadState.h"

#include "core/frame/OS.h"
#include "launch/content/AppVersionMgr.h"
#include "launch/download/DownloaderResource.h"
#include "launch/screens/UIUpdateController.h"
#include "launch/states/GameStateMgr.h"

namespace game {

void ResDownloadState::SetStartDownload() {
  if (_downloader) _downloader->SetStartDownload();
}

void ResDownloadState::OnStateEnter() {
  _downloader = engine::Make<DownloaderResource>();
  _downloader->setUpdateApi(std::dynamic_pointer_cast<IUpdateApi>(UIUpdateController::Ins()->Keeper()));
}

void ResDownloadState::OnStateLeave() { OS::Dispose(_downloader); }

void ResDownloadState::Tick(int deltaMs) {
  if (_downloader) _downloader->Tick(deltaMs);
  // A question that nobody can see counts as answered.
  if (!UIUpdateController::Ins()->warningShown()) SetStartDownload();
  // Must stay the last step, since going to the next state leaves this one and disposes of the
  // downloader.
  if (_downloader && _downloader->Done) _InitGame();
}

void ResDownloadState::_InitGame() {
  // The version file is read again before the window's version text is set, so that the text can
  // follow the new content.
  AppVersionMgr::Ins()->LoadRemoteResverIni();
  UIUpdateController::Ins()->SetVersionText();
  GameStateMgr::Ins()->GameInit();
}

void ResDownloadState::Describe(meta::Class<ResDownloadState, BaseState>& c) { c.With(GameStateAttribute{}); }

}  // namespace game
