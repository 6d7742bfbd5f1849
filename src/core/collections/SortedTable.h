/*
 * Holds the pairs in one vector sorted by key. IndexOfKey does the searching for look-ups, Add,
 * Set and Remove, and its negative answer doubles as the insertion point, so adding needs no
 * second search. Key order comes from the comparer alone: two keys are the same when neither goes
 * before the other. Insertions and removals shift the pairs behind them, and raise _version so
 * that enumerators notice.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/ArrayTools.h"
#include "core/collections/Enumerator.h"
#include "core/text/Format.h"
#include "core/text/TypeName.h"

namespace game {

/// A dictionary kept in key order in one array: look-ups are binary searches, and pairs have positions.
/// An operation that throws leaves the table as it was.
template <class TKey, class TValue, class Less = std::less<TKey>>
class SortedTable : public Enumerable<SortedTable<TKey, TValue, Less>> {
 public:
  using Pair = std::pair<TKey, TValue>;

  /// A live, read-only list of the table's keys or values.
  template <class T, auto Read, bool kIsKeys>
  class Column : public Enumerable<Column<T, Read, kIsKeys>> {
   public:
    // Keeps a pointer and no copy, so the table must outlive the column.
    explicit Column(const SortedTable& table) : _table(&table) {}

    int Count() const { return _table->Count(); }

    const T& operator[](int index) const {
      if (index >= 0 && index < Count()) return (_table->*Read)(index);
      throw engine::Error("[{}.get_Item()] index={}, count={}", kIsKeys ? "KeyList" : "ValueList", index, Count());
    }

    // Goes through the items one by one with ==, for keys too, and gives plain -1 when there is no
    // match, unlike IndexOfKey.
    int IndexOf(const T& item) const {
      for (int index = 0; index < Count(); ++index) {
        if ((*this)[index] == item) return index;
      }
      return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    /// The action gets copies, and may change the table.
    void ForEach(const std::function<void(T)>& action) const {
      // Count() is read anew in each round, so the loop stays in range when the action shrinks the
      // table. An empty action does nothing.
      for (int index = 0; action && index < Count(); ++index) action((*this)[index]);
    }

    void CopyTo(std::span<T> array, int arrayIndex) const { ArrayTools::CopyTo(*this, array, arrayIndex); }
    // Walks the table itself, so a change to the table ends this enumeration too.
    auto GetEnumerator() const { return Enumerator<SortedTable, Read>(*_table, kChanged); }

   private:
    const SortedTable* _table;
  };

  SortedTable() = default;
  explicit SortedTable(Less comparer) : _comparer(std::move(comparer)) {}
  explicit SortedTable(int capacity) {
    if (capacity < 0) throw engine::Error("capacity should be greater than 0.");
    setCapacity(capacity);
  }
  SortedTable(int capacity, Less comparer) : _comparer(std::move(comparer)) { setCapacity(capacity); }

  int Count() const { return static_cast<int>(_pairs.size()); }
  unsigned version() const { return _version; }

  /// The key's position, or the bitwise complement of where it would go.
  int IndexOfKey(const TKey& key) const {
    // Skips the keys that go before `key`; this is right only while the pairs are sorted.
    const auto place = std::partition_point(_pairs.begin(), _pairs.end(),
                                            [&](const Pair& pair) { return _comparer(pair.first, key); });
    const int index = static_cast<int>(place - _pairs.begin());
    // The place found is not before `key`, so if `key` is not before it either, the two match.
    // With keys 10 20 30, 20 gives 1, 25 gives ~2 = -3, and 40 gives ~3 = -4.
    return place == _pairs.end() || _comparer(key, place->first) ? ~index : index;
  }
  bool ContainsKey(const TKey& key) const { return IndexOfKey(key) >= 0; }
  bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }

  /// Throws for a missing key.
  const TValue& operator[](const TKey& key) const {
    const int index = IndexOfKey(key);
    if (index < 0) throw engine::Error("key =" + Show(key));
    return ValueAt(index);
  }

  /// Answers as `IndexOfKey`; a missing key gives the default value.
  int TryIndexValue(const TKey& key, TValue& value) const {
    const int index = IndexOfKey(key);
    // Overwrites the caller's value even when the key is missing.
    value = index < 0 ? TValue() : ValueAt(index);
    return index;
  }
  bool TryGetValue(const TKey& key, TValue& value) const { return TryIndexValue(key, value) >= 0; }

  /// Throws for a key that is present.
  void Add(TKey key, TValue value) {
    const int index = IndexOfKey(key);
    // Undoes the complement: -3 becomes position 2, where the new key keeps the order.
    if (index < 0) return _InsertByIndex(~index, std::move(key), std::move(value));
    throw engine::Error("Find duplicated key={0}, newValue={1}, oldValue={2}", Show(key), Show(value),
                        Show(ValueAt(index)));
  }
  void Add(Pair pair) { Add(std::move(pair.first), std::move(pair.second)); }

  /// Adds or replaces.
  void Set(TKey key, TValue value) {
    const int index = IndexOfKey(key);
    if (index < 0) return _InsertByIndex(~index, std::move(key), std::move(value));
    _pairs[index].second = std::move(value);
    // Replacing a value moves no pair, yet it counts as a change and ends running enumerations.
    ++_version;
  }

  bool Remove(const TKey& key) {
    const int index = IndexOfKey(key);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  // Removes the pair only if the stored value equals the given one as well.
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

  void RemoveAt(int index) {
    ArrayTools::CheckIndex(index, Count());
    _pairs.erase(_pairs.begin() + index);
    ++_version;
  }

  /// Removes the pairs that `match` accepts, and tells how many.
  int RemoveAll(const std::function<bool(const TKey&, const TValue&)>& match) {
    if (!match) throw engine::Error("match is null");
    // All verdicts are collected before anything is removed, so a `match` that throws leaves the
    // table whole, and one that changes the table is caught by the enumerator.
    std::vector<bool> doomed;
    for (const Pair& pair : *this) doomed.push_back(match(pair.first, pair.second));
    // A pair's distance from the start of the array is its original position, and so the index of
    // its verdict.
    const auto removed = std::erase_if(_pairs, [&](const Pair& pair) { return doomed[&pair - _pairs.data()]; });
    if (removed > 0) ++_version;
    return static_cast<int>(removed);
  }

  void Clear() {
    _pairs.clear();
    ++_version;
  }

  /// Bulk loading: append in any order, then sort once before the next look-up.
  void _Append(TKey key, TValue value) { _InsertByIndex(Count(), std::move(key), std::move(value)); }
  // Looks for no duplicates, so the appended keys must differ from each other and from those
  // already held.
  void _Sort() {
    std::sort(_pairs.begin(), _pairs.end(), [&](const Pair& a, const Pair& b) { return _comparer(a.first, b.first); });
  }

  int Capacity() const { return static_cast<int>(_pairs.capacity()); }
  // Reserving never shrinks a vector, so a smaller capacity first gives up the spare room and then
  // reserves what was asked. With 3 pairs and room for 16, asking for 8 drops the excess and
  // reserves 8.
  void setCapacity(int capacity) {
    if (capacity < Count()) throw engine::Error("New capacity is smaller than already.");
    if (capacity < Capacity()) _pairs.shrink_to_fit();
    _pairs.reserve(capacity);
  }
  void TrimExcess() {
    // Acts only when more than a tenth of the room is unused: with room for 10, 8 pairs are
    // trimmed and 9 are left alone.
    if (Count() < static_cast<int>(Capacity() * 0.9)) setCapacity(Count());
  }

  auto Keys() const { return Column<TKey, &SortedTable::KeyAt, true>(*this); }
  auto Values() const { return Column<TValue, &SortedTable::ValueAt, false>(*this); }
  auto GetEnumerator() const { return Enumerator<SortedTable, &SortedTable::PairAt>(*this, kChanged); }
  void CopyTo(std::span<Pair> array, int arrayIndex) const { ArrayTools::CopyTo(*this, array, arrayIndex); }

  std::string ToString() const { return Format("[SortedTable] Capacity= {0}, Count= {1}", Capacity(), Count()); }

 private:
  static constexpr const char* kChanged = "Invalid table version";
  static constexpr int kFirstCapacity = 4;

  const Pair& PairAt(int index) const { return _pairs[index]; }
  const TKey& KeyAt(int index) const { return _pairs[index].first; }
  const TValue& ValueAt(int index) const { return _pairs[index].second; }

  // The caller vouches that `index` keeps the order; _Append does not, and relies on _Sort. A full
  // table grows to 4 pairs at first and then doubles, to 8, 16 and so on.
  void _InsertByIndex(int index, TKey key, TValue value) {
    if (Count() == Capacity()) setCapacity(_pairs.empty() ? kFirstCapacity : 2 * Count());
    _pairs.emplace(_pairs.begin() + index, std::move(key), std::move(value));
    ++_version;
  }

  std::vector<Pair> _pairs;
  // A comparer without state, such as std::less, need not take up room in the table.
  [[no_unique_address]] Less _comparer;
  // Compared by enumerators for equality only.
  unsigned _version = 0;
};

}  // namespace game
