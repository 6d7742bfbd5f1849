/*
 * Turns a script's table into values that an analytics report can hold, descending into nested
 * tables. Tables whose keys run from 1 to n become lists and others become maps. One reader serves
 * one event and carries the bytes spent and the parameter's name through the whole descent, so
 * that limits apply to the event as a whole.
 */
#include "sdk/EventParameters.h"

#include <algorithm>
#include <cmath>

#include "engine/lua/Convert.h"

namespace game {
namespace {

using engine::AnalyticsValue;
using Entries = std::vector<std::pair<lua::Value, lua::Value>>;

/// Whether the keys are exactly 1 to n.
bool IsSequence(const Entries& entries) {
  const auto count = static_cast<double>(entries.size());
  // An empty table is no sequence and becomes an empty map. Keys in a table are distinct, so n
  // whole numbers between 1 and n must be all of them: 1, 2, 4 fails, since 4 exceeds the count of
  // 3. A key that yields no number counts as 0 and fails too.
  return count > 0 && std::all_of(entries.begin(), entries.end(), [count](const auto& entry) {
           const double key = entry.first.template As<double>().value_or(0);
           return key >= 1 && key <= count && key == std::floor(key);
         });
}

class Reader {
 public:
  engine::AnalyticsMap ReadMap(const Entries& entries, int depth) {
    engine::AnalyticsMap map;
    for (const auto& [key, value] : entries) {
      std::optional<std::string> name = key.As<std::string>();
      // At the top such entries are skipped; further down they are an error, as dropping them
      // would quietly alter a value.
      if (!name && depth == 0) continue;
      if (!name) Reject("holds a table that is neither a sequence nor keyed by text");
      // Set only at the top, so an error deep inside still names the parameter that the script
      // passed.
      if (depth == 0) parameter_ = *name;
      Spend(name->size());
      map.push_back({std::move(*name), Read(value, depth + 1)});
    }
    return map;
  }

 private:
  // A parameter's own value has depth 1, so tables are read down to depth 16 and refused at 17.
  static constexpr int kDeepest = 16;
  /// A few tables that share each other can unfold into billions of values, so depth alone is no limit.
  static constexpr std::size_t kMostBytes = 1 << 20;

  AnalyticsValue Read(const lua::Value& value, int depth) {
    // Charged for every value, so that even flags and empty tables use up the budget.
    Spend(sizeof(AnalyticsValue));
    if (const auto flag = value.As<bool>()) return {*flag};
    // NaN and infinities are not accepted here and fall through to the tests below.
    if (const auto number = value.As<double>(); number && std::isfinite(*number)) return {*number};
    if (auto text = value.As<std::string>()) {
      Spend(text->size());
      return {std::move(*text)};
    }
    const auto table = value.As<lua::Table>();
    if (!table) Reject("holds a value that is no boolean, finite number, text or table");
    // Tested before the entries are fetched, which is what ends the descent into a table that
    // contains itself.
    if (depth > kDeepest) Reject("holds a cycle, or is nested too deeply");

    const Entries entries = table->Entries();
    if (!IsSequence(entries)) return {ReadMap(entries, depth)};
    engine::AnalyticsList list(entries.size());
    // Entries may come in any order, so the key decides the place: key 3 fills index 2.
    for (const auto& [key, item] : entries) list[key.As<std::size_t>().value() - 1] = Read(item, depth + 1);
    return {std::move(list)};
  }

  void Spend(std::size_t bytes) {
    bytes_ += bytes;
    // A total of exactly 1048576 bytes still passes.
    if (bytes_ > kMostBytes) Reject("makes the event too large");
  }

  [[noreturn]] void Reject(std::string_view reason) const {
    throw engine::Error("The event parameter \"{}\" {}", parameter_, reason);
  }

  std::string parameter_;
  std::size_t bytes_ = 0;
};

}  // namespace

engine::AnalyticsMap ReadEventParameters(const lua::Table& table) { return Reader().ReadMap(table.Entries(), 0); }

}  // namespace game
