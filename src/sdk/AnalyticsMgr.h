#pragma once

#include <memory>
#include <string_view>

#include "core/singletons/MonoSingleton.h"
#include "engine/lua/Reference.h"
#include "engine/platform/AnalyticsSink.h"

namespace game {

/// Hands the scripts' reports on players and the economy to the platform's analytics sink.
class AnalyticsMgr : public MonoSingleton<AnalyticsMgr> {
 public:
  using Text = std::string_view;

  /// Chooses the account that the setters below describe.
  void SetAccountId(Text accountId);
  /// Each describes the account that `SetAccountId` chose, and does nothing before that.
  void SetAccountName(Text accountName);
  void SetLevel(int level);
  void SetGameServer(Text gameServer);
  void SetAge(int age);
  /// As the others: `type` is 0 unknown, 1 male, 2 female.
  void SetGender(int type);

  void OnStart(Text appID, Text channelId);
  void OnEnd();
  void OnKill();

  void OnChargeRequest(Text orderId, Text iapId, double currencyAmount, Text currencyType, double virtualCurrencyAmount,
                       Text paymentType);
  void OnChargeSuccess(Text orderId);
  void OnReward(double virtualCurrencyAmount, Text reason);

  /// Sends the entries of `parameters` that are named by text. Their values are booleans, finite numbers, texts, and
  /// sequences or text-keyed tables of these. Anything else, or a cycle, throws and sends nothing.
  void OnEvent(Text actionId, const lua::Table& parameters);

  void MissionOnBegin(Text missId);
  void MissionOnCompleted(Text missId);
  void MissionOnFailed(Text missId, Text failedCause);
  void ItemOnPurchase(Text itemId, int itemNumber, double priceInVirtualCurrency);
  void ItemOnUse(Text itemId, int itemNumber);

  void OnDestroy() override;

  static void Describe(meta::Class<AnalyticsMgr, MonoSingleton<AnalyticsMgr>>& c);

 private:
  std::unique_ptr<engine::AnalyticsAccount> analyticsAccount;
};

}  // namespace game
