/*
 * Forwards each call of the `IUpdateApi` interface to the same-named operation of one
 * `UIUpdateWindow`. The forwarding goes through `Apply`, which tests the window reference on each
 * call, so callers need no check of their own. `Init` fills that reference and `UnInit` empties
 * it.
 */
#pragma once

#include "core/singletons/Singleton.h"
#include "launch/screens/IUpdateApi.h"
#include "launch/screens/UIUpdateWindow.h"

namespace game {

/// Makes the update window and drives it. The window outlasts scenes; the scripts hide it, by the name "UpdateWindow",
/// once they have something to show. Without a window every operation does nothing.
class UIUpdateController : public Singleton<UIUpdateController>, public IUpdateApi {
 public:
  // `Init` gives this name to the instance, so it must stay in step with the scripts that look the
  // window up.
  static constexpr const char* PREFAB_NAME = "UpdateWindow";

  void Init() override;
  void UnInit() override;

  /// Whether the size question is there to be answered.
  bool warningShown() const { return window && window->warningShown(); }

  void ShowWindow() override { Apply(&Window::Show); }
  void HideWindow() override { Apply(&Window::Hide); }
  void SetVersionText() override { Apply(&Window::SetVersionText); }
  void SetUpdateMsg(std::string_view msg) override { Apply(&Window::SetUpdateMsg, msg); }
  void SetUpdateProgressAndSpeed(std::string_view progress, std::string_view speed, float percent) override {
    Apply(&Window::SetUpdateProgressAndSpeed, progress, speed, percent);
  }
  void SetPercent(float percent) override { Apply(&Window::SetPercent, percent); }
  void ShowContent(bool isShow) override { Apply(&Window::ShowContent, isShow); }
  void ShowNetworkBox() override { Apply(&Window::ShowNetworkBox); }
  void HideNetworkBox() override { Apply(&Window::HideNetworkBox); }
  void ReallyHideNetworkBox() override { Apply(&Window::ReallyHideNetworkBox); }
  void SetWarningInfo(std::string_view msg) override { Apply(&Window::SetWarningInfo, msg); }
  void ShowWarningBox() override { Apply(&Window::ShowWarningBox); }
  void HideWarningBox() override { Apply(&Window::HideWarningBox); }
  void ReallyHideWarningBox() override { Apply(&Window::ReallyHideWarningBox); }
  void SetForceUpdateInfo(std::string_view msg) override { Apply(&Window::SetForceUpdateInfo, msg); }
  void ShowForceUpdateBox() override { Apply(&Window::ShowForceUpdateBox); }
  void HideForceUpdateBox() override { Apply(&Window::HideForceUpdateBox); }
  void ReallyHideForceUpdateBox() override { Apply(&Window::ReallyHideForceUpdateBox); }

 private:
  using Window = UIUpdateWindow;

  // Lets the base class reach the private constructor.
  friend Singleton;
  UIUpdateController() = default;

  // `Args` is deduced from both the operation and the values, and the two must agree exactly: a
  // `float` operation takes 1.0F, while 1 would not compile. The operation must return nothing,
  // which is why `warningShown` tests the window itself.
  template <class... Args>
  void Apply(void (Window::*operation)(Args...), Args... args) {
    if (window) ((*window).*operation)(args...);
  }

  // Empty before `Init`, after an `Init` that failed, and after `UnInit`.
  Ref<Window> window;
};

}  // namespace game
