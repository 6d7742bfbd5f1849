/*
 * Asks the update server about versions, once during the launch and again from within the running
 * game. At launch the reply leads to the force-update box, straight into the game, or to a request
 * for the file list. Within the game the scripts are told of a newer version and the game goes on.
 * Both states work through callbacks, which is why each cancels its requests when it is left.
 */
#include "launch/states/VersionStates.h"

#include "core/files/FileTools.h"
#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "engine/base/Log.h"
#include "framework/lua/LuaFun.h"
#include "launch/content/AppVersionMgr.h"
#include "launch/download/DownloadUtility.h"
#include "launch/screens/UIUpdateController.h"
#include "launch/screens/UpdateTexts.h"
#include "launch/states/GameStateMgr.h"

namespace game {
namespace {

constexpr int kMajorWeight = 1000;

// Looks the window up on each use, so no reference to it is kept while a request is pending.
UIUpdateController& Window() { return *UIUpdateController::Ins(); }
const AppVersionMgr& Versions() { return *AppVersionMgr::Ins(); }
AppVersion OwnVersion() { return {Versions().GetAppVersionMajor(), Versions().GetAppVersionMinor()}; }
std::string VersionFileAddress() {
  return UpdateServer::VersionFileAddress(Versions().GetUpdateDomain(), OwnVersion());
}

// Has the shape of a callback for `AskFileList`, which hands it the list to write to the path for
// fetched lists.
void StoreFileList(std::string_view list) { FileTools::WriteAllBytesSafely(DownloadUtility::FetchedListPath(), list); }

void StartDownload() {
  Window().SetPercent(1);
  GameStateMgr::Ins()->ResDownload();
}

}  // namespace

void ResVersionState::OnStateEnter() {
  Window().ShowWindow();
  // Clears the figures that an earlier state may have left in the window.
  Window().SetUpdateProgressAndSpeed("", "", 0);
  Window().SetUpdateMsg(UpdateTexts::Of(UpdateText::Checking));
  DebugLog::Log("Start UpdateResource!");
  // Kept in a member because `OnCheckUpdateUrl` logs it again. It is logged before the network
  // test, so the log has it even when no request is made.
  _checkUpdateUrl = VersionFileAddress();
  DebugLog::Log(_checkUpdateUrl);
  if (!UpdateServer::Reachable()) return Window().ShowNetworkBox();
  // The first callback holds `this`, so it must not run once the state is gone; `OnStateLeave`
  // cancels for that reason.
  server_.AskVersion(
      _checkUpdateUrl, [this](const VersionFile& reply) { OnCheckUpdateUrl(reply); },
      [] { Window().ShowNetworkBox(); });
}

void ResVersionState::OnCheckUpdateUrl(const VersionFile& reply) {
  // Stored before any of the branches below, so the address is set whichever of them is taken.
  DownloadUtility::ServerUrl() = reply.updateUrl;
  Window().SetPercent(0.5F);
  // Tested before the content's version, so an application that is too old never gets as far as a
  // download. No state is entered from here, and the launch rests at the box.
  if (reply.ForcesUpdateOf(OwnVersion(), kMajorWeight)) {
    Window().SetForceUpdateInfo(UpdateTexts::Of(UpdateText::TooOld));
    Window().ShowForceUpdateBox();
    return Window().SetPercent(1);
  }
  if (reply.IsLatest(Versions().GetLocalResourceVersionOnly(), Versions().GetRemoteResourceVersion())) {
    return OnResFinished();
  }
  DebugLog::Log(_checkUpdateUrl);
  server_.AskFileList(reply.updateUrl, StoreFileList, StartDownload, OnResFinished);
}

// Ends the check when the content is the latest, and also serves as the last callback of
// `AskFileList`. The network is tested again because it may have gone since the request; without
// it the game is not entered.
void ResVersionState::OnResFinished() {
  if (!UpdateServer::Reachable()) return Window().ShowNetworkBox();
  Window().SetUpdateProgressAndSpeed("", "", 1);
  Window().SetUpdateMsg(UpdateTexts::Of(UpdateText::Entering));
  // Leaves this state. The method is static, so the line after it touches no member.
  GameStateMgr::Ins()->GameInit();
  DebugLog::Log("------------------  OnResFinished ------------------");
}

void ResVersionState::Describe(meta::Class<ResVersionState, BaseState>& c) { c.With(GameStateAttribute{}); }

void GameVersionState::OnStateEnter() {
  // In mode 0 the server is not asked at all.
  if (AppConst::ResourceMode() == 0) return ReturnToGame();
  const std::string address = VersionFileAddress();
  DebugLog::Warning(address);
  // Without an answer the game simply resumes, and the scripts hear nothing.
  server_.AskResVersion(
      address, [this](int latestVersion) { OnResVersion(latestVersion); }, [this] { ReturnToGame(); });
}

void GameVersionState::OnResVersion(int latestVersion) {
  DebugLog::Log("web_latest_version:{0}", latestVersion);
  // Only a higher number is news: with 105 here, 105 from the server is silent and 106 is told.
  // The guard keeps an error in the scripts from skipping the return to the game.
  if (latestVersion > Versions().GetLocalResourceVersion()) engine::Guarded([] { LuaFun::GameResNeedUpdate().Call(); });
  ReturnToGame();
}

void GameVersionState::ReturnToGame() {
  // The scripts' natural answer to the news is a restart, which must be left to run.
  if (GameStateMgr::Ins()->GetCurrentState() == this) GameStateMgr::Ins()->GameMain();
}

void GameVersionState::Describe(meta::Class<GameVersionState, BaseState>& c) { c.With(GameStateAttribute{}); }

}  // namespace game
