#pragma once

#include <string>
#include <string_view>

#include "core/singletons/MonoSingleton.h"

namespace game {

/// The bridge to the publisher's SDK. Each operation calls the method of the same name on the host activity, with its
/// arguments in order, and throws when that fails. Results come later, to the script function "GameApp.SdkResult".
class QuinceSdkMgr : public MonoSingleton<QuinceSdkMgr> {
 public:
  using Text = const std::string&;

  /// Of the bridge, for scripts to read.
  std::string Version = "2.5.5";

  void Login();
  void GuestLogin();
  void Logout();
  void Verify();
  void AccountSetting();
  void FaceBookBind();
  void GoogleBind();
  void FaceBookShare(Text url, Text shareType);

  void Pay(Text openId, Text goodName, Text goodId, Text amount, Text tradeNo, Text serverId, Text serverName,
           Text roleId, Text roleName, int level);
  /// Calls the activity's "Pay" with twelve arguments.
  void PayOverSeas(Text openId, Text goodName, Text goodId, Text amount, Text tradeNo, Text serverId, Text serverName,
                   Text roleId, Text roleName, int level, bool isFirstCharge, int exchangeRate);

  void SubmitRoleCreate(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId, Text serverName,
                        int vip, int yuanbao, Text roleCTime);
  void SubmitRoleLogin(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId, Text serverName,
                       int vip, int yuanbao, Text roleCTime, Text loginTime);
  void SubmitRoleLevel(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId, Text serverName,
                       int vip, int yuanbao, Text roleCTime, int oldLevel, int newLevel, Text levelTime);
  void SubmitRoleYuanbao(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId, Text serverName,
                         int vip, int yuanbao, Text roleCTime, int yuanbaoOld, int yuanbaoChange, int yuanbaoType,
                         Text yuanbaoTime, Text changeMsg);
  void SubmitRoleLogout(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId, Text serverName,
                        int vip, int yuanbao, Text roleCTime, Text logoutTime);

  void AdjustTrackNormalEvent(Text eventName);
  void AdjustTrackPayEvent(Text eventName, float payAmount, Text currency);

  std::string GetSdkParam(Text tagName);
  std::string ReadMetaDataFromApplication(Text tagName);
  bool IsInstalled(Text packageName);
  /// Whether the screen has a notch and its left, top, right and bottom insets, joined by "#".
  std::string NotchScreen();
  void Authorize(Text permission, bool isForce);
  void CallPhone(Text phoneUrl);
  void OpenQQ(Text qqUrl);
  void ExitApp();
  void QuitApp();

  void OnDestroy() override;

  static void Describe(meta::Class<QuinceSdkMgr, MonoSingleton<QuinceSdkMgr>>& c);

 private:
  /// The host sends each result here as a code, "#" and a payload.
  void _QuinceSDKCallback(std::string_view msg);
};

}  // namespace game
