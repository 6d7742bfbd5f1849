/*
 * Wraps a vector so that positions are checked before use and changes are counted. Modifying
 * methods reach the vector through Change(), which raises version_, and an enumerator that
 * remembers an older version throws at its next step. Checks come before Change(), so a refused
 * position leaves both items and version as they were.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "core/collections/ArrayTools.h"
#include "core/collections/Enumerator.h"

namespace game {

/// A growable list that checks every position and notices a change during enumeration.
template <class T>
class ListView : public Enumerable<ListView<T>> {
 public:
  /// Negative, zero or positive as the first item goes before, with or after the second.
  using Comparison = std::function<int(const T&, const T&)>;

  ListView() = default;
  // Reserves room only; Count() stays 0.
  explicit ListView(int capacity) { items_.reserve(capacity); }
  explicit ListView(std::span<const T> collection) { AddRange(collection); }

  int Count() const { return static_cast<int>(items_.size()); }
  unsigned version() const { return version_; }

  const T& operator[](int index) const {
    ArrayTools::CheckIndex(index, Count());
    return items_[index];
  }

  void Set(int index, T item) {
    ArrayTools::CheckIndex(index, Count());
    Change()[index] = std::move(item);
  }

  void Add(T item) { Change().push_back(std::move(item)); }
  void AddRange(std::span<const T> collection) { Change().insert(items_.end(), collection.begin(), collection.end()); }

  void Insert(int index, T item) {
    // One more than Count(), so that an index equal to Count() appends.
    ArrayTools::CheckIndex(index, Count() + 1);
    Change().insert(items_.begin() + index, std::move(item));
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void RemoveAt(int index) { RemoveRange(index, 1); }
  void RemoveRange(int index, int count) {
    // The start may equal Count() if nothing is to be removed. With 5 items and index 3, the count
    // may be 0 to 2. RemoveAt(5) passes this check but fails the next, as no item is left there.
    ArrayTools::CheckIndex(index, Count() + 1);
    ArrayTools::CheckIndex(count, Count() - index + 1);
    Change().erase(items_.begin() + index, items_.begin() + index + count);
  }
  void Clear() { Change().clear(); }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  }
  int LastIndexOf(const T& item) const {
    // Searches from the back. For a in a b a the distance to rend() is 3, which gives 2; without a
    // match it is 0, which gives -1.
    return static_cast<int>(items_.rend() - std::find(items_.rbegin(), items_.rend(), item)) - 1;
  }

  void Reverse() { std::reverse(Change().begin(), items_.end()); }
  void Sort() { std::stable_sort(Change().begin(), items_.end()); }
  // Items that compare as equal keep their order, because the sort is stable.
  void Sort(const Comparison& comparison) {
    std::stable_sort(Change().begin(), items_.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
  }

  /// The item's position in a list sorted by `comparer`, or the bitwise complement of where it would go.
  int BinarySearch(const T& item, const Comparison& comparer) const {
    // Finds the first item not before `item`, so among equal items the first one is reported. In
    // 10 20 30, looking for 20 gives 1, and looking for 25 gives ~2, which is -3; applying ~ again
    // yields the insertion position 2.
    const auto place =
        std::partition_point(items_.begin(), items_.end(), [&](const T& held) { return comparer(held, item) < 0; });
    const int index = static_cast<int>(place - items_.begin());
    return place != items_.end() && comparer(*place, item) == 0 ? index : ~index;
  }

  std::vector<T> ToArray() const { return items_; }

  auto GetEnumerator() const {
    return Enumerator < ListView, &ListView::operator[]>(*this, "The list changed during enumeration");
  }

 private:
  // Call it only once the arguments have been accepted, since it ends running enumerations.
  std::vector<T>& Change() {
    ++version_;
    return items_;
  }

  std::vector<T> items_;
  unsigned version_ = 0;
};

// An alias and not a new type, so the two names are interchangeable.
template <class T>
using ListLinqView = ListView<T>;

}  // namespace game
