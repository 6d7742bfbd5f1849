/*
 * Drives the parts of the update window and answers its buttons. `OnCreate` looks the parts up
 * once; the setters then write to them through helpers that ignore a missing part. Clicks arrive
 * in `OnEvent` as a kind and a button number, and lead to leaving the game, consenting to the
 * download, retrying the version check or opening the market.
 */
#include "launch/screens/UIUpdateWindow.h"

#include <algorithm>
#include <cmath>

#include "core/text/Format.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "framework/util/Util.h"
#include "launch/content/AppVersionMgr.h"
#include "launch/screens/ScreenParts.h"
#include "launch/screens/UpdateTexts.h"
#include "launch/states/GameStateMgr.h"
#include "launch/states/ResDownloadState.h"

namespace game {
namespace {

using engine::Text;
using screen::Find;

// Accepts a number as text or as an integer; a value that is neither counts as 0.
int NumberOf(const lua::Value& value) {
  const std::optional<std::string> text = value.As<std::string>();
  return text ? Util::GetInt(*text) : value.As<int>().value_or(0);
}

}  // namespace

void UIUpdateWindow::OnCreate() {
  Init();
  // A missing "Canvas" is harmless to the lookups below: `Find` returns null for a null parent, so
  // the whole chain ends in null parts.
  const SceneObject* canvas = Find(_cachedObj, "Canvas");
  _txtVersion = Find<Text>(canvas, "Window/Version");
  _tranContent = Find(canvas, "Content");

  const SceneObject* loading = Find(_tranContent, "PackageLoading");
  _txtUpdateInfo = Find<Text>(loading, "Text");
  _txtProgressInfo = Find<Text>(loading, "ProgressText");
  _txtSpeedInfo = Find<Text>(loading, "SpeedText");
  _sliPercent = Find<engine::Slider>(loading, "percent");
  _txtPercentNum = Find<Text>(loading, "percent/num");
  _objWarningBox.Attach(Find(loading, "WarningBox"));
  _objNetworkBox.Attach(Find(loading, "NetworkBox"));
  _objForceUpdateBox.Attach(Find(loading, "ForceUpdateBox"));

  screen::ShowAdviceByRegion(Find(canvas, "Window/Advice"));
  SetVersionText();
  SetPercent(0);
}

void UIUpdateWindow::Show() { screen::SetActive(_cachedObj, true); }

void UIUpdateWindow::Hide() { screen::SetActive(_cachedObj, false); }

void UIUpdateWindow::SetVersionText() {
  const int content = AppVersionMgr::Ins()->GetLocalResourceVersion();
  screen::SetText(_txtVersion, Format("{0}_{1}", Application::version(), content));
}

void UIUpdateWindow::SetUpdateMsg(std::string_view msg) { screen::SetText(_txtUpdateInfo, msg); }

void UIUpdateWindow::SetUpdateProgressAndSpeed(std::string_view progress, std::string_view speed, float percent) {
  screen::SetText(_txtProgressInfo, progress);
  screen::SetText(_txtSpeedInfo, speed);
  SetPercent(percent);
}

void UIUpdateWindow::SetPercent(float percent) {
  // Only the upper end is limited: 1.2 is shown as 1. The label rounds down, so 0.999 reads "99%"
  // and "100%" appears only at the very end.
  const float shown = std::min(percent, 1.0F);
  screen::SetText(_txtPercentNum, Format("{0}%", std::floor(shown * 100)));
  if (_sliPercent) _sliPercent->setValue(shown);
}

void UIUpdateWindow::ShowContent(bool isShow) { screen::SetActive(_tranContent, isShow); }

void UIUpdateWindow::ShowNetworkBox() {
  // The message changes only when the box was hidden, so a repeated report leaves the current
  // message alone.
  if (_objNetworkBox.Show()) SetUpdateMsg(UpdateTexts::Of(UpdateText::NoNetwork));
}

void UIUpdateWindow::OnEvent(WindowEvent param) {
  if (param.size() < 2 || NumberOf(param[0]) != static_cast<int>(UIEVENT::CLICK)) return;
  switch (NumberOf(param[1])) {
    case kDecline:
    case kExit: return screen::Exit();
    case kConsent: return Consent();
    case kRetry: return Retry();
    case kMarket: return Util::GotoMarket();
    default: return;
  }
}

void UIUpdateWindow::Consent() {
  // In another target state the cast gives null, and consenting just closes the box.
  if (auto* download = dynamic_cast<ResDownloadState*>(GameStateMgr::Ins()->GetTarState()))
    download->SetStartDownload();
  HideWarningBox();
}

void UIUpdateWindow::Retry() {
  // Hidden without animation, since a box that is still popping out counts as shown and would
  // ignore a new `ShowNetworkBox` from the check started next.
  ReallyHideNetworkBox();
  GameStateMgr::Ins()->ResVersion();
}

void UIUpdateWindow::Dispose() {
  if (_cachedObj) _cachedObj->Destroy();
  // Makes a second call do nothing.
  _cachedObj = nullptr;
}

}  // namespace game
