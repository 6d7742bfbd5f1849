#pragma once

#include <string_view>

namespace game {

/// The screen that the launch states and the downloader report to. `Show…Box` and `Hide…Box` animate, and
/// `ReallyHide…Box` does not.
class IUpdateApi {
 public:
  virtual ~IUpdateApi() = default;

  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;
  virtual void SetVersionText() = 0;
  virtual void SetUpdateMsg(std::string_view msg) = 0;
  virtual void SetUpdateProgressAndSpeed(std::string_view progress, std::string_view speed, float percent) = 0;
  /// From 0 to 1.
  virtual void SetPercent(float percent) = 0;
  /// The message, the texts, the bar and the boxes.
  virtual void ShowContent(bool isShow) = 0;

  /// Also says so in the message line.
  virtual void ShowNetworkBox() = 0;
  virtual void HideNetworkBox() = 0;
  virtual void ReallyHideNetworkBox() = 0;

  virtual void SetWarningInfo(std::string_view msg) = 0;
  virtual void ShowWarningBox() = 0;
  virtual void HideWarningBox() = 0;
  virtual void ReallyHideWarningBox() = 0;

  virtual void SetForceUpdateInfo(std::string_view msg) = 0;
  virtual void ShowForceUpdateBox() = 0;
  virtual void HideForceUpdateBox() = 0;
  virtual void ReallyHideForceUpdateBox() = 0;
};

}  // namespace game
