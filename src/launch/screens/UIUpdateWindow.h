#pragma once

#include <string_view>

#include "launch/screens/PopBox.h"
#include "ui/window/UIWindowBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The screen of the launch path. It finds its parts in the template "Update/UpdateWindow" by their paths, and does
/// without those that are missing. `IUpdateApi` describes its operations.
class UIUpdateWindow : public UIWindowBase {
 public:
  /// The control ids of the template's buttons.
  enum Control { kDecline = 11, kConsent = 12, kExit = 21, kRetry = 22, kMarket = 31 };

  void Show();
  void Hide();
  void SetVersionText();
  void SetUpdateMsg(std::string_view msg);
  void SetUpdateProgressAndSpeed(std::string_view progress, std::string_view speed, float percent);
  void SetPercent(float percent);
  void ShowContent(bool isShow);

  void ShowNetworkBox();
  void HideNetworkBox() { _objNetworkBox.Hide(); }
  void ReallyHideNetworkBox() { _objNetworkBox.ReallyHide(); }

  void SetWarningInfo(std::string_view msg) { _objWarningBox.SetText(msg); }
  void ShowWarningBox() { _objWarningBox.Show(); }
  void HideWarningBox() { _objWarningBox.Hide(); }
  void ReallyHideWarningBox() { _objWarningBox.ReallyHide(); }
  bool warningShown() const { return _objWarningBox.shown(); }

  void SetForceUpdateInfo(std::string_view msg) { _objForceUpdateBox.SetText(msg); }
  void ShowForceUpdateBox() { _objForceUpdateBox.Show(); }
  void HideForceUpdateBox() { _objForceUpdateBox.Hide(); }
  void ReallyHideForceUpdateBox() { _objForceUpdateBox.ReallyHide(); }

  void OnCreate() override;
  void OnEvent(WindowEvent param) override;
  /// Destroys the window's object.
  void Dispose() override;

  static void Describe(meta::Class<UIUpdateWindow, UIWindowBase>& /*c*/) {}

 private:
  void Consent();
  void Retry();

  Ref<engine::Text> _txtVersion;
  Ref<SceneObject> _tranContent;
  Ref<engine::Text> _txtUpdateInfo;
  Ref<engine::Text> _txtProgressInfo;
  Ref<engine::Text> _txtSpeedInfo;
  Ref<engine::Slider> _sliPercent;
  Ref<engine::Text> _txtPercentNum;
  PopBox _objWarningBox;
  PopBox _objNetworkBox;
  PopBox _objForceUpdateBox;
};

}  // namespace game
