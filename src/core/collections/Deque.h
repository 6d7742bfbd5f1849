/*
 * Keeps the items in a vector used as a ring: position i lies in slot (_head + i) % capacity, so
 * both ends move without shifting the rest. Changes raise _version, by which enumerators notice
 * them. Free slots hold T(), so a removed item does not linger in the ring.
 */
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/ArrayTools.h"
#include "core/collections/Enumerator.h"
#include "core/text/ExtendedString.h"

namespace game {

/// A double-ended queue in one ring, which allocates only to grow. `T()` stands for no item.
template <class T>
class Deque {
 public:
  explicit Deque(int capacity = 0) : _items(std::max(0, capacity)) {}

  int Count() const { return _size; }
  unsigned version() const { return _version; }

  /// Counted from the front; no item outside the queue.
  T operator[](int index) const { return index >= 0 && index < _size ? At(index) : T(); }

  /// These four throw when the queue is empty.
  const T& Front() const { return _items[End(0)]; }
  const T& Back() const { return _items[End(_size - 1)]; }
  T PopFront() {
    T item = Take(0);
    // Slot 1 counted from the old head becomes the new head, wrapping at the end of the ring.
    _head = Slot(1);
    return item;
  }
  T PopBack() { return Take(_size - 1); }

  void PushBack(T item) {
    ++_version;
    if (_size == capacity()) Grow();
    _items[Slot(_size++)] = std::move(item);
  }

  // Swaps the item back step by step and pops it there, which keeps the others in order: removing
  // b from a b c d gives a c d b, then a c d.
  void RemoveAt(int index) {
    ArrayTools::CheckIndex(index, _size);
    for (; index + 1 < _size; ++index) std::swap(_items[Slot(index)], _items[Slot(index + 1)]);
    PopBack();
  }

  bool Contains(const T& item) const {
    for (const T& held : *this) {
      if (held == item) return true;
    }
    return false;
  }

  void Clear() {
    // Counts as a change even when the queue is already empty. The ring keeps its capacity.
    ++_version;
    while (_size > 0) PopBack();
    _head = 0;
  }

  void CopyTo(std::span<T> array, int index) const { ArrayTools::CopyTo(*this, array, index); }

  auto GetEnumerator() const { return Enumerator<Deque, &Deque::At>(*this, "Invalid queue version"); }
  // A new enumerator stands before the first item, so it is advanced once; on an empty queue that
  // already equals end().
  auto begin() const { return ++Enumerator<Deque, &Deque::At>(*this, "Invalid Deque version"); }
  std::default_sentinel_t end() const { return {}; }

  std::string ToString() const {
    return Format("Count={0}, _capacity={1}, _head={2}, _tail={3}\n     items=[{4}]", _size, capacity(), _head,
                  _items.empty() ? 0 : Slot(_size), ExtendedString::JoinEx(", ", *this));
  }

 private:
  int capacity() const { return static_cast<int>(_items.size()); }
  int Slot(int index) const { return (_head + index) % capacity(); }
  const T& At(int index) const { return _items[Slot(index)]; }

  // The empty check comes before Slot, which would otherwise divide by a capacity of zero.
  int End(int index) const {
    if (_size == 0) throw engine::Error("The queue is empty");
    return Slot(index);
  }

  T Take(int end) {
    ++_version;
    T item = std::exchange(_items[End(end)], T());
    --_size;
    return item;
  }

  // Called when the ring is full. The oldest item is first rotated to slot 0, so that the new
  // slots follow the newest: c d a b with head 2 becomes a b c d and then gets 8 slots.
  void Grow() {
    std::rotate(_items.begin(), _items.begin() + std::exchange(_head, 0), _items.end());
    _items.resize(ArrayTools::EnsureCapacity(_size, _size + 1));
  }

  std::vector<T> _items;
  int _head = 0;
  int _size = 0;
  unsigned _version = 0;
};

}  // namespace game
