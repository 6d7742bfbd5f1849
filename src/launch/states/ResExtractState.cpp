/*
 * Unpacks the package's content in a coroutine that yields twice, which gives the window a frame
 * to show each stage, and then goes on to the version check.
 */
#include "launch/states/ResExtractState.h"

#include "core/log/DebugLog.h"
#include "launch/content/AppVersionMgr.h"
#include "launch/content/LocalContent.h"
#include "launch/screens/UIUpdateController.h"
#include "launch/screens/UpdateTexts.h"
#include "launch/states/GameStateMgr.h"

namespace game {
namespace {

CCoroutine Extract() {
  // Held in the coroutine's frame, so the steps after each yield work on the same window.
  const AssetRef<UIUpdateController> window = UIUpdateController::Ins();
  window->ShowWindow();
  window->SetPercent(0);
  DebugLog::Log("Start ExtractResource!");
  window->SetUpdateMsg(UpdateTexts::Of(UpdateText::Extracting));
  // Comes before the extraction, so the version is forgotten even if that fails.
  AppVersionMgr::Ins()->ForgetRemoteResourceVersion();
  const bool emptied = LocalContent::ExtractFileList();
  window->SetPercent(0.4F);
  co_yield CWaitForNextFrame{};

  window->SetPercent(0.6F);
  // The record is extracted only after the file list succeeded. If either fails, the local version
  // is not reloaded, yet the launch still goes on.
  if (emptied && LocalContent::ExtractRecord()) {
    AppVersionMgr::Ins()->LoadLocalResverIni();
    DebugLog::Log("Resver Reload Finish!");
  }
  window->SetVersionText();
  window->SetPercent(0.9F);
  co_yield CWaitForNextFrame{};

  window->SetPercent(1);
  window->SetUpdateMsg(UpdateTexts::Of(UpdateText::Extracted));
  DebugLog::Log("解包完成!!!");
  // Comes last, because leaving the state stops this very coroutine.
  GameStateMgr::Ins()->ResVersion();
}

}  // namespace

void ResExtractState::OnStateEnter() { extraction_ = CCoroutineMgr::Ins()->StartCoroutine(Extract()); }

void ResExtractState::OnStateLeave() { CCoroutineMgr::Ins()->StopCoroutine(extraction_, false); }

void ResExtractState::Describe(meta::Class<ResExtractState, BaseState>& c) { c.With(GameStateAttribute{}); }

}  // namespace game
