#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// The members that a system calls on, in the order they joined. Joining and leaving cost nothing to speak of, and
/// may happen at any time, also from inside `ForEach`.
template <class T>
class Roster {
 public:
  /// A member's place on a roster. It is given up with the member, or when the roster goes first.
  class Seat {
   public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    explicit operator bool() const { return roster_ != nullptr; }

    /// Does nothing when already on that roster.
    void Join(Roster& roster, T& member) {
      if (roster_ == &roster) return;
      Leave();
      roster.Compact();
      roster_ = &roster;
      index_ = roster.entries_.size();
      roster.entries_.push_back({this, &member});
    }

    void Leave() {
      if (roster_ == nullptr) return;
      roster_->entries_[index_] = {};
      ++std::exchange(roster_, nullptr)->vacancies_;
    }

   private:
    friend Roster;
    Roster* roster_ = nullptr;
    std::size_t index_ = 0;
  };

  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() {
    for (const Entry& entry : entries_) {
      if (entry.seat) entry.seat->roster_ = nullptr;
    }
  }

  std::size_t size() const { return entries_.size() - vacancies_; }
  bool empty() const { return size() == 0; }

  /// Visits those who are members now and still are at their turn. An exception is logged and the rest go on.
  template <class Visit>
  void ForEach(const Visit& visit) {
    Compact();
    ++walks_;
    for (std::size_t i = 0, end = entries_.size(); i < end; ++i) {
      if (i + kLookAhead < end) __builtin_prefetch(entries_[i + kLookAhead].member);
      if (T* member = entries_[i].member) Guarded([&] { visit(*member); });
    }
    --walks_;
  }

 private:
  /// How many members ahead the walk asks the processor to fetch, which long rosters of small members gain by.
  static constexpr std::size_t kLookAhead = 8;

  struct Entry {
    Seat* seat = nullptr;
    T* member = nullptr;
  };

  /// Closes the gaps once they are half of the list, so that the work is paid for by the leaving.
  void Compact() {
    if (walks_ > 0 || vacancies_ == 0 || vacancies_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.seat == nullptr; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index_ = i;
    vacancies_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t vacancies_ = 0;
  int walks_ = 0;
};

}  // namespace engine
