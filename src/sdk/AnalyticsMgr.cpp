/*
 * Passes the scripts' reports straight to the platform's current analytics sink. The one thing it
 * keeps is the account object that the sink returns for an account id; the setters for name, level
 * and the like work on that object, while the other reports go to the sink itself. An id must
 * therefore be set before the account's details. Scripts reach the methods through the names
 * registered at the end.
 */
#include "sdk/AnalyticsMgr.h"

#include "core/log/DebugLog.h"
#include "sdk/EventParameters.h"

namespace game {
namespace {

// Asked for on each report and not stored, so a report goes to the sink that is current at that
// moment.
engine::AnalyticsSink& Sink() { return engine::AnalyticsSink::Current(); }

}  // namespace

// The new account object replaces and frees the previous one, so details set earlier are not
// carried over here. Should the sink return none, the setters do nothing again.
void AnalyticsMgr::SetAccountId(Text accountId) { analyticsAccount = Sink().SetAccount(accountId); }

// A name given too early is dropped, not queued; it has to be given again once the account is set.
// The same goes for the setters below.
void AnalyticsMgr::SetAccountName(Text accountName) {
  if (analyticsAccount) analyticsAccount->SetName(accountName);
}

void AnalyticsMgr::SetLevel(int level) {
  if (analyticsAccount) analyticsAccount->SetLevel(level);
}

void AnalyticsMgr::SetGameServer(Text gameServer) {
  if (analyticsAccount) analyticsAccount->SetGameServer(gameServer);
}

void AnalyticsMgr::SetGender(int type) {
  if (analyticsAccount) analyticsAccount->SetGender(type);
}

void AnalyticsMgr::SetAge(int age) {
  if (analyticsAccount) analyticsAccount->SetAge(age);
}

// Nothing here checks that a start came before other reports; that order is up to the scripts.
void AnalyticsMgr::OnStart(Text appID, Text channelId) { Sink().Start(appID, channelId); }

void AnalyticsMgr::OnEnd() { Sink().End(); }

void AnalyticsMgr::OnKill() { Sink().Kill(); }

void AnalyticsMgr::OnChargeRequest(Text orderId, Text iapId, double currencyAmount, Text currencyType,
                                   double virtualCurrencyAmount, Text paymentType) {
  Sink().ChargeRequest(orderId, iapId, currencyAmount, currencyType, virtualCurrencyAmount, paymentType);
}

// Only the order id links this to its request, as nothing about the charge is remembered here. The
// id must be the one given to `OnChargeRequest`.
void AnalyticsMgr::OnChargeSuccess(Text orderId) { Sink().ChargeSuccess(orderId); }

void AnalyticsMgr::OnReward(double virtualCurrencyAmount, Text reason) { Sink().Reward(virtualCurrencyAmount, reason); }

// The table is copied in full before the sink is called, so the script may change it afterwards.
void AnalyticsMgr::OnEvent(Text actionId, const lua::Table& parameters) {
  Sink().CustomEvent(actionId, ReadEventParameters(parameters));
}

// As with charges, the id alone ties a mission's end to its beginning.
void AnalyticsMgr::MissionOnBegin(Text missId) { Sink().MissionBegin(missId); }

void AnalyticsMgr::MissionOnCompleted(Text missId) { Sink().MissionCompleted(missId); }

void AnalyticsMgr::MissionOnFailed(Text missId, Text failedCause) { Sink().MissionFailed(missId, failedCause); }

void AnalyticsMgr::ItemOnPurchase(Text itemId, int itemNumber, double priceInVirtualCurrency) {
  Sink().ItemPurchase(itemId, itemNumber, priceInVirtualCurrency);
}

void AnalyticsMgr::ItemOnUse(Text itemId, int itemNumber) { Sink().ItemUse(itemId, itemNumber); }

void AnalyticsMgr::OnDestroy() {
  // This override replaces the base's method, so the base's own part has to be called explicitly,
  // and it comes last.
  UnInit();
  DebugLog::Log("~AnalyticsMgr was destroyed");
  MonoSingleton::OnDestroy();
}

// The quoted names are what scripts call. A method missing from this list is not offered to them,
// and a changed name breaks the scripts that use it.
void AnalyticsMgr::Describe(meta::Class<AnalyticsMgr, MonoSingleton<AnalyticsMgr>>& c) {
  c.Publish("Game.Sdk");
  c.Method<&AnalyticsMgr::SetAccountId>("SetAccountId");
  c.Method<&AnalyticsMgr::SetAccountName>("SetAccountName");
  c.Method<&AnalyticsMgr::SetLevel>("SetLevel");
  c.Method<&AnalyticsMgr::SetGameServer>("SetGameServer");
  c.Method<&AnalyticsMgr::SetGender>("SetGender");
  c.Method<&AnalyticsMgr::SetAge>("SetAge");
  c.Method<&AnalyticsMgr::OnStart>("OnStart");
  c.Method<&AnalyticsMgr::OnEnd>("OnEnd");
  c.Method<&AnalyticsMgr::OnKill>("OnKill");
  c.Method<&AnalyticsMgr::OnChargeRequest>("OnChargeRequest");
  c.Method<&AnalyticsMgr::OnChargeSuccess>("OnChargeSuccess");
  c.Method<&AnalyticsMgr::OnReward>("OnReward");
  c.Method<&AnalyticsMgr::OnEvent>("OnEvent");
  c.Method<&AnalyticsMgr::MissionOnBegin>("MissionOnBegin");
  c.Method<&AnalyticsMgr::MissionOnCompleted>("MissionOnCompleted");
  c.Method<&AnalyticsMgr::MissionOnFailed>("MissionOnFailed");
  c.Method<&AnalyticsMgr::ItemOnPurchase>("ItemOnPurchase");
  c.Method<&AnalyticsMgr::ItemOnUse>("ItemOnUse");
}

}  // namespace game
