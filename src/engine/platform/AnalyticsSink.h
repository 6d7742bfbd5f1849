#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsValue;
struct AnalyticsEntry;
using AnalyticsList = std::vector<AnalyticsValue>;
/// Named values; no name occurs twice.
using AnalyticsMap = std::vector<AnalyticsEntry>;

/// A parameter of a custom event.
struct AnalyticsValue {
  std::variant<bool, double, std::string, AnalyticsList, AnalyticsMap> held;
};

struct AnalyticsEntry {
  std::string name;
  AnalyticsValue value;
};

/// The player whom reports are about.
class AnalyticsAccount {
 public:
  virtual ~AnalyticsAccount() = default;

  virtual void SetName(std::string_view name) = 0;
  virtual void SetLevel(int level) = 0;
  virtual void SetGameServer(std::string_view gameServer) = 0;
  /// 0 unknown, 1 male, 2 female.
  virtual void SetGender(int gender) = 0;
  virtual void SetAge(int age) = 0;
};

/// Where analytics reports go. A port derives from it to feed an SDK and installs its own; the desktop's appends
/// one JSON line a report to "analytics.jsonl" in the persistent folder, and sends nothing. Main thread only.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  static AnalyticsSink& Current();
  static void Install(std::unique_ptr<AnalyticsSink> sink);

  virtual void Start(std::string_view appId, std::string_view channelId) = 0;
  virtual void End() = 0;
  virtual void Kill() = 0;

  /// The account may outlive the sink.
  virtual std::unique_ptr<AnalyticsAccount> SetAccount(std::string_view accountId) = 0;

  virtual void ChargeRequest(std::string_view orderId, std::string_view iapId, double currencyAmount,
                             std::string_view currencyType, double virtualCurrencyAmount,
                             std::string_view paymentType) = 0;
  virtual void ChargeSuccess(std::string_view orderId) = 0;
  virtual void Reward(double virtualCurrencyAmount, std::string_view reason) = 0;

  virtual void MissionBegin(std::string_view missionId) = 0;
  virtual void MissionCompleted(std::string_view missionId) = 0;
  virtual void MissionFailed(std::string_view missionId, std::string_view cause) = 0;

  virtual void ItemPurchase(std::string_view itemId, int count, double priceInVirtualCurrency) = 0;
  virtual void ItemUse(std::string_view itemId, int count) = 0;

  virtual void CustomEvent(std::string_view name, const AnalyticsMap& parameters) = 0;
};

}  // namespace engine
