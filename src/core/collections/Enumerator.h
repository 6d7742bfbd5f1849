#pragma once

#include <iterator>

#include "engine/base/Error.h"

namespace game {

/// Walks a container by position and throws, instead of reading on, once the container has changed.
/// It is stepped by hand (`MoveNext`, `Current`) or serves as the iterator of a range-based `for`.
/// The container has `Count()` and `version()`; `Read` is its member function that gives the item at a position.
template <class Container, auto Read>
class Enumerator {
 public:
  /// Stands before the first item. `complaint` is the text of the error.
  Enumerator(const Container& container, const char* complaint)
      : container_(&container), complaint_(complaint), version_(container.version()) {}

  bool MoveNext() {
    CheckVersion();
    if (index_ < container_->Count()) ++index_;
    return onItem();
  }

  decltype(auto) Current() const {
    CheckVersion();
    if (!onItem()) throw engine::Error("The enumerator stands on no item");
    return (container_->*Read)(index_);
  }

  void Reset() {
    CheckVersion();
    index_ = -1;
  }

  decltype(auto) operator*() const { return Current(); }
  bool operator==(std::default_sentinel_t /*end*/) const { return !onItem(); }
  Enumerator& operator++() {
    MoveNext();
    return *this;
  }

 private:
  bool onItem() const { return index_ >= 0 && index_ < container_->Count(); }

  void CheckVersion() const {
    if (container_->version() != version_) throw engine::Error(complaint_);
  }

  const Container* container_;
  const char* complaint_;
  unsigned version_;
  int index_ = -1;
};

/// Gives a container with `GetEnumerator()` what a range-based `for` needs.
template <class Container>
class Enumerable {
 public:
  auto begin() const { return ++static_cast<const Container&>(*this).GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace game
