/*
 * Writes each analytics report as one line of JSON at the end of a file, unless another sink has
 * been installed. The methods of the sink and its accounts gather their arguments into a JSON
 * object and pass it to Append, which adds the kind of report and the time. Neither class checks
 * the order of calls or keeps a file open between them.
 */
#include "engine/platform/AnalyticsSink.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Declared ahead because lists and maps convert their items through it, and it converts lists and
// maps in turn.
Json ToJson(const AnalyticsValue& value);
Json ToJson(bool flag) { return flag; }
Json ToJson(const std::string& text) { return text; }

/// Scripts have one kind of number; a whole one is written without a fraction.
Json ToJson(double number) {
  // 3.0 becomes 3, while 2.5 differs from its whole part and stays 2.5.
  const auto whole = ToInt<std::int64_t>(number);
  return static_cast<double>(whole) == number ? Json(whole) : Json(number);
}

Json ToJson(const AnalyticsList& list) {
  // Made an array from the start, or an empty list would come out as null; the map below does the
  // same with an object.
  Json array = Json::array();
  for (const AnalyticsValue& item : list) array.push_back(ToJson(item));
  return array;
}

Json ToJson(const AnalyticsMap& map) {
  Json object = Json::object();
  for (const auto& [name, value] : map) object[name] = ToJson(value);
  return object;
}

Json ToJson(const AnalyticsValue& value) {
  return std::visit([](const auto& held) { return ToJson(held); }, value.held);
}

/// A report that cannot be written is not the caller's failure: the game goes on without it.
void Append(std::string_view report, Json fields = Json::object()) {
  using namespace std::chrono;
  // Set after the caller's fields, so these two names are reserved: a field called "report" or
  // "time" would be overwritten.
  fields["report"] = report;
  fields["time"] = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();

  const std::filesystem::path folder = Application::persistentDataPath();
  const std::filesystem::path path = folder / "analytics.jsonl";
  // The error is not looked at, as a missing folder makes the write below fail. Passing it keeps
  // create_directories from throwing over a file system error.
  std::error_code seenByTheWrite;
  std::filesystem::create_directories(folder, seenByTheWrite);
  std::ofstream file(path, std::ios::app);
  // An indent of -1 keeps the object on one line, and line breaks within strings are escaped. Text
  // that is not valid UTF-8 gets replacement characters, where the default handler would throw.
  // The flush comes before the check below, so that a failed write shows in the stream's state.
  file << fields.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n' << std::flush;
  if (!file) Log::Warning("Cannot write the analytics report \"{}\" to {}", report, path.string());
}

// Keeps its own copy of the id and no link to the sink, so it can outlive it. Each setter writes a
// line with the id and the one value that changed; the current state of a player is therefore
// spread over several lines.
class FileAccount final : public AnalyticsAccount {
 public:
  explicit FileAccount(std::string_view id) : id_(id) {}

  void SetName(std::string_view name) override { Set("name", name); }
  void SetLevel(int level) override { Set("level", level); }
  void SetGameServer(std::string_view gameServer) override { Set("gameServer", gameServer); }
  void SetGender(int gender) override { Set("gender", gender); }
  void SetAge(int age) override { Set("age", age); }

 private:
  // nlohmann turns a braced list into an object when each element is a pair that starts with a
  // string.
  void Set(const char* key, const Json& value) const { Append("account", {{"accountId", id_}, {key, value}}); }

  std::string id_;
};

class FileSink final : public AnalyticsSink {
 public:
  void Start(std::string_view appId, std::string_view channelId) override {
    Append("start", {{"appId", appId}, {"channelId", channelId}});
  }
  void End() override { Append("end"); }
  void Kill() override { Append("kill"); }

  std::unique_ptr<AnalyticsAccount> SetAccount(std::string_view accountId) override {
    Append("account", {{"accountId", accountId}});
    return std::make_unique<FileAccount>(accountId);
  }

  // These amounts go to JSON directly and not through ToJson, so 6 is written as 6.0 here but as 6
  // in a custom event. The success report carries only the order id, which ties it to this one.
  void ChargeRequest(std::string_view orderId, std::string_view iapId, double currencyAmount,
                     std::string_view currencyType, double virtualCurrencyAmount,
                     std::string_view paymentType) override {
    Append("chargeRequest", {{"orderId", orderId},
                             {"iapId", iapId},
                             {"currencyAmount", currencyAmount},
                             {"currencyType", currencyType},
                             {"virtualCurrencyAmount", virtualCurrencyAmount},
                             {"paymentType", paymentType}});
  }
  void ChargeSuccess(std::string_view orderId) override { Append("chargeSuccess", {{"orderId", orderId}}); }
  void Reward(double virtualCurrencyAmount, std::string_view reason) override {
    Append("reward", {{"virtualCurrencyAmount", virtualCurrencyAmount}, {"reason", reason}});
  }

  void MissionBegin(std::string_view missionId) override { Append("missionBegin", {{"missionId", missionId}}); }
  void MissionCompleted(std::string_view missionId) override { Append("missionCompleted", {{"missionId", missionId}}); }
  void MissionFailed(std::string_view missionId, std::string_view cause) override {
    Append("missionFailed", {{"missionId", missionId}, {"cause", cause}});
  }

  void ItemPurchase(std::string_view itemId, int count, double priceInVirtualCurrency) override {
    Append("itemPurchase", {{"itemId", itemId}, {"count", count}, {"priceInVirtualCurrency", priceInVirtualCurrency}});
  }
  void ItemUse(std::string_view itemId, int count) override {
    Append("itemUse", {{"itemId", itemId}, {"count", count}});
  }

  void CustomEvent(std::string_view name, const AnalyticsMap& parameters) override {
    // The parameters stay in an object of their own, so their names cannot clash with "name",
    // "report" or "time".
    Append("event", {{"name", name}, {"parameters", ToJson(parameters)}});
  }
};

// Starts out with the file sink, so Current has one to return even if nothing was installed.
struct InstalledSink {
  std::unique_ptr<AnalyticsSink> sink = std::make_unique<FileSink>();
};

}  // namespace

AnalyticsSink& AnalyticsSink::Current() { return *Service<InstalledSink>().sink; }

// Destroys the sink that was there, so a reference from Current must not be kept across this call.
// The new one must not be null, since Current dereferences it.
void AnalyticsSink::Install(std::unique_ptr<AnalyticsSink> sink) { Service<InstalledSink>().sink = std::move(sink); }

}  // namespace engine
