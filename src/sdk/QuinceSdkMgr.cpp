/*
 * Lets scripts use the platform SDK by forwarding each call, by name, to the host activity. Calls
 * that ask for a value return the host's answer directly; the others return nothing, and messages
 * from the SDK come back separately as one text, which is split and given to the scripts. The
 * manager keeps no record of logins, payments or roles. Arguments are passed on as they come, so
 * their order and types must match what the host expects under that name.
 */
#include "sdk/QuinceSdkMgr.h"

#include "core/log/DebugLog.h"
#include "engine/platform/HostActivity.h"
#include "framework/lua/LuaFun.h"

namespace game {
namespace {

// Fetched for each call, so no reference to an activity is held between calls.
engine::HostActivity& Host() { return engine::HostActivity::Current(); }

}  // namespace

// The host's method is chosen by text, so the compiler cannot notice a misspelt name. Returning
// from here says nothing about whether the login succeeded.
void QuinceSdkMgr::Login() { Host().Call("Login"); }

void QuinceSdkMgr::GuestLogin() { Host().Call("GuestLogin"); }

void QuinceSdkMgr::Logout() { Host().Call("Logout"); }

void QuinceSdkMgr::Verify() { Host().Call("Verify"); }

void QuinceSdkMgr::AccountSetting() { Host().Call("AccountSetting"); }

// The spelling, with its capital B, is part of the name that the host is asked for.
void QuinceSdkMgr::FaceBookBind() { Host().Call("FaceBookBind"); }

void QuinceSdkMgr::GoogleBind() { Host().Call("GoogleBind"); }

// Both arguments are texts, so swapping them would still compile.
void QuinceSdkMgr::FaceBookShare(Text url, Text shareType) { Host().Call("FaceBookShare", url, shareType); }

// Nine texts stand in a row, and only their order tells them apart. Note that the goods have their
// name before their id, while server and role have the id first. The amount is text too and is not
// parsed here.
void QuinceSdkMgr::Pay(Text openId, Text goodName, Text goodId, Text amount, Text tradeNo, Text serverId,
                       Text serverName, Text roleId, Text roleName, int level) {
  Host().Call("Pay", openId, goodName, goodId, amount, tradeNo, serverId, serverName, roleId, roleName, level);
  // Logged once the call has returned, which does not mean that anything has been paid.
  DebugLog::Log("QuinceSdkMgr:Pay()");
}

void QuinceSdkMgr::PayOverSeas(Text openId, Text goodName, Text goodId, Text amount, Text tradeNo, Text serverId,
                               Text serverName, Text roleId, Text roleName, int level, bool isFirstCharge,
                               int exchangeRate) {
  // Calls the host's "Pay" as well, with twelve arguments where the method above gives ten. The
  // host has to accept both forms; the log line below tells which one was used.
  Host().Call("Pay", openId, goodName, goodId, amount, tradeNo, serverId, serverName, roleId, roleName, level,
              isFirstCharge, exchangeRate);
  DebugLog::Log("QuinceSdkMgr:PayOverSeas()");
}

// The first ten arguments, from `openId` to `roleCTime`, are the same in all the role reports, and
// what is special to a report follows them. Here the role comes before the server, the reverse of
// `Pay`.
void QuinceSdkMgr::SubmitRoleCreate(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId,
                                    Text serverName, int vip, int yuanbao, Text roleCTime) {
  Host().Call("SubmitRoleCreate", openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao,
              roleCTime);
  DebugLog::Log("QuinceSdkMgr:SubmitRoleCreate()");
}

// The common ten, followed by the time of the login, which the caller supplies; no clock is read
// here.
void QuinceSdkMgr::SubmitRoleLogin(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId,
                                   Text serverName, int vip, int yuanbao, Text roleCTime, Text loginTime) {
  Host().Call("SubmitRoleLogin", openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao, roleCTime,
              loginTime);
}

// Carries three levels: the current one among the common ten, then the old and the new. They are
// sent as given, without a check that they agree.
void QuinceSdkMgr::SubmitRoleLevel(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId,
                                   Text serverName, int vip, int yuanbao, Text roleCTime, int oldLevel, int newLevel,
                                   Text levelTime) {
  Host().Call("SubmitRoleLevel", openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao, roleCTime,
              oldLevel, newLevel, levelTime);
}

// `yuanbaoOld`, `yuanbaoChange` and `yuanbaoType` are neighbouring integers, so a mix-up would
// compile. None of the figures is worked out from the others; the caller provides each of them.
void QuinceSdkMgr::SubmitRoleYuanbao(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId,
                                     Text serverName, int vip, int yuanbao, Text roleCTime, int yuanbaoOld,
                                     int yuanbaoChange, int yuanbaoType, Text yuanbaoTime, Text changeMsg) {
  Host().Call("SubmitRoleYuanbao", openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao,
              roleCTime, yuanbaoOld, yuanbaoChange, yuanbaoType, yuanbaoTime, changeMsg);
}

void QuinceSdkMgr::SubmitRoleLogout(Text openId, int userId, Text roleId, Text roleName, int level, Text serverId,
                                    Text serverName, int vip, int yuanbao, Text roleCTime, Text logoutTime) {
  Host().Call("SubmitRoleLogout", openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao,
              roleCTime, logoutTime);
}

void QuinceSdkMgr::AdjustTrackNormalEvent(Text eventName) { Host().Call("AdjustTrackNormalEvent", eventName); }

// The amount is a `float` here, not text as in `Pay`, and so holds about seven significant digits.
void QuinceSdkMgr::AdjustTrackPayEvent(Text eventName, float payAmount, Text currency) {
  Host().Call("AdjustTrackPayEvent", eventName, payAmount, currency);
}

// The template argument states the type in which the host's answer is wanted, and the script gets
// it as the result of this very call.
std::string QuinceSdkMgr::GetSdkParam(Text tagName) { return Host().Call<std::string>("GetSdkParam", tagName); }

std::string QuinceSdkMgr::ReadMetaDataFromApplication(Text tagName) {
  return Host().Call<std::string>("ReadMetaDataFromApplication", tagName);
}

bool QuinceSdkMgr::IsInstalled(Text packageName) { return Host().Call<bool>("IsInstalled", packageName); }

std::string QuinceSdkMgr::NotchScreen() { return Host().Call<std::string>("NotchScreen"); }

// Returns no verdict: the caller cannot tell from this call whether the permission was granted.
void QuinceSdkMgr::Authorize(Text permission, bool isForce) { Host().Call("Authorize", permission, isForce); }

// The address is handed over whole. Nothing is put in front of a bare number, so the caller must
// build it.
void QuinceSdkMgr::CallPhone(Text phoneUrl) { Host().Call("CallPhone", phoneUrl); }

void QuinceSdkMgr::OpenQQ(Text qqUrl) { Host().Call("OpenQQ", qqUrl); }

void QuinceSdkMgr::ExitApp() { Host().Call("ExitApp"); }

// A separate request from `ExitApp`, under its own name; the two are not interchangeable here.
// Neither tears down anything in this class, which is left to `OnDestroy`.
void QuinceSdkMgr::QuitApp() { Host().Call("QuitApp"); }

void QuinceSdkMgr::_QuinceSDKCallback(std::string_view msg) {
  // Only the first '#' divides: "pay#a#b" gives "pay" and "a#b", so the second part may contain
  // the sign but the first may not. "pay#" gives an empty second part, and a message without '#'
  // is dropped without a log entry.
  const std::size_t separator = msg.find('#');
  if (separator == std::string_view::npos) return;
  // Both parts are views into `msg`, not copies, so they are valid only as long as it is.
  LuaFun::GameSdkResult().Call(msg.substr(0, separator), msg.substr(separator + 1));
}

void QuinceSdkMgr::OnDestroy() {
  // Precedes the base's `OnDestroy`, which the override must call itself.
  UnInit();
  DebugLog::Log("~QuinceSdkMgr was destroyed");
  MonoSingleton::OnDestroy();
}

// Registers the names under which scripts find the methods. They repeat the C++ names but are
// plain text, so renaming a method does not rename it for the scripts. Both payment forms are
// separate entries here, although they share one name on the host's side.
void QuinceSdkMgr::Describe(meta::Class<QuinceSdkMgr, MonoSingleton<QuinceSdkMgr>>& c) {
  c.Publish("Game.Sdk");
  c.Method<&QuinceSdkMgr::Login>("Login");
  c.Method<&QuinceSdkMgr::GuestLogin>("GuestLogin");
  c.Method<&QuinceSdkMgr::Logout>("Logout");
  c.Method<&QuinceSdkMgr::Verify>("Verify");
  c.Method<&QuinceSdkMgr::AccountSetting>("AccountSetting");
  c.Method<&QuinceSdkMgr::FaceBookBind>("FaceBookBind");
  c.Method<&QuinceSdkMgr::GoogleBind>("GoogleBind");
  c.Method<&QuinceSdkMgr::FaceBookShare>("FaceBookShare");
  c.Method<&QuinceSdkMgr::Pay>("Pay");
  c.Method<&QuinceSdkMgr::PayOverSeas>("PayOverSeas");
  c.Method<&QuinceSdkMgr::SubmitRoleCreate>("SubmitRoleCreate");
  c.Method<&QuinceSdkMgr::SubmitRoleLogin>("SubmitRoleLogin");
  c.Method<&QuinceSdkMgr::SubmitRoleLevel>("SubmitRoleLevel");
  c.Method<&QuinceSdkMgr::SubmitRoleYuanbao>("SubmitRoleYuanbao");
  c.Method<&QuinceSdkMgr::SubmitRoleLogout>("SubmitRoleLogout");
  c.Method<&QuinceSdkMgr::AdjustTrackNormalEvent>("AdjustTrackNormalEvent");
  c.Method<&QuinceSdkMgr::AdjustTrackPayEvent>("AdjustTrackPayEvent");
  c.Method<&QuinceSdkMgr::GetSdkParam>("GetSdkParam");
  c.Method<&QuinceSdkMgr::ReadMetaDataFromApplication>("ReadMetaDataFromApplication");
  c.Method<&QuinceSdkMgr::IsInstalled>("IsInstalled");
  c.Method<&QuinceSdkMgr::NotchScreen>("NotchScreen");
  c.Method<&QuinceSdkMgr::Authorize>("Authorize");
  c.Method<&QuinceSdkMgr::CallPhone>("CallPhone");
  c.Method<&QuinceSdkMgr::OpenQQ>("OpenQQ");
  c.Method<&QuinceSdkMgr::ExitApp>("ExitApp");
  c.Method<&QuinceSdkMgr::QuitApp>("QuitApp");
  c.Method<&QuinceSdkMgr::_QuinceSDKCallback>("_QuinceSDKCallback", ByName);
  c.Field<&QuinceSdkMgr::Version>("Version", Script);
}

}  // namespace game
