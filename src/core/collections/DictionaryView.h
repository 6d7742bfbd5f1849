#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/collections/Enumerator.h"
#include "core/text/TypeName.h"

namespace game {

/// A hash dictionary that lists its pairs in the order their keys were added.
template <class TKey, class TValue>
class DictionaryView : public Enumerable<DictionaryView<TKey, TValue>> {
 public:
  using Pair = std::pair<TKey, TValue>;

  DictionaryView() = default;
  explicit DictionaryView(int capacity) : positions_(capacity) { pairs_.reserve(capacity); }

  int Count() const { return static_cast<int>(pairs_.size()); }
  unsigned version() const { return version_; }
  bool ContainsKey(const TKey& key) const { return positions_.contains(key); }

  /// The key's value until the next change, or null.
  const TValue* Find(const TKey& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &pairs_[found->second].second;
  }

  /// Throws for a missing key.
  const TValue& operator[](const TKey& key) const {
    if (const TValue* value = Find(key)) return *value;
    throw engine::Error("The key {} is not in the dictionary", Show(key));
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    const TValue* found = Find(key);
    value = found != nullptr ? *found : TValue();
    return found != nullptr;
  }

  /// Throws for a key that is present.
  void Add(TKey key, TValue value) {
    if (ContainsKey(key)) throw engine::Error("The key {} is already in the dictionary", Show(key));
    Set(std::move(key), std::move(value));
  }

  /// Adds or replaces; a replaced value keeps its key's place.
  void Set(TKey key, TValue value) {
    ++version_;
    const auto [position, added] = positions_.try_emplace(key, pairs_.size());
    if (added) {
      pairs_.emplace_back(std::move(key), std::move(value));
    } else {
      pairs_[position->second].second = std::move(value);
    }
  }

  bool Remove(const TKey& key) {
    const auto node = positions_.extract(key);
    if (!node) return false;
    ++version_;
    for (auto& entry : positions_) entry.second -= entry.second > node.mapped() ? 1 : 0;
    pairs_.erase(pairs_.begin() + node.mapped());
    return true;
  }

  void Clear() {
    ++version_;
    positions_.clear();
    pairs_.clear();
  }

  /// A copy, so the dictionary may change while it is walked.
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const Pair& pair : pairs_) keys.push_back(pair.first);
    return keys;
  }

  auto GetEnumerator() const {
    return Enumerator<DictionaryView, &DictionaryView::PairAt>(*this, "The dictionary changed during enumeration");
  }

 private:
  const Pair& PairAt(int index) const { return pairs_[index]; }

  std::unordered_map<TKey, std::size_t> positions_;
  std::vector<Pair> pairs_;
  unsigned version_ = 0;
};

}  // namespace game
