#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Asks the processor for the lines of `size` bytes from `start`, which are about to be read.
inline void FetchAhead(const void* start, std::size_t size) {
  constexpr std::size_t kLine = 64;
  const auto* bytes = static_cast<const char*>(start);
  for (std::size_t offset = 0; offset < size; offset += kLine) __builtin_prefetch(bytes + offset);
}

/// A member that tells what else a visit reads besides itself, in `kPrefetchSteps` steps: the walk takes step 0 once
/// the member has come, and each later step once the one before has come, so a step may read what the one before
/// fetched.
template <class T>
concept PrefetchesParts = requires(const T& member) {
  { T::kPrefetchSteps } -> std::convertible_to<int>;
  member.PrefetchParts(0);
};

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
      if (i + kLookAhead * (kSteps + 1) < end) FetchAhead(entries_[i + kLookAhead * (kSteps + 1)].member, kMemberBytes);
      if constexpr (PrefetchesParts<T>) {
        for (int step = 0; step < kSteps; ++step) {
          const std::size_t ahead = i + kLookAhead * (kSteps - step);
          if (ahead < end && entries_[ahead].member) entries_[ahead].member->PrefetchParts(step);
        }
      }
      if (T* member = entries_[i].member) Guarded([&] { visit(*member); });
    }
    --walks_;
  }

 private:
  /// How many members ahead the walk asks the processor to fetch, and takes each step of their parts; long rosters
  /// gain by it, as their members lie apart.
  static constexpr std::size_t kLookAhead = 8;
  static constexpr int kSteps = [] {
    if constexpr (PrefetchesParts<T>) return static_cast<int>(T::kPrefetchSteps);
    return 0;
  }();
  /// The first line of a member; for a member that tells its parts, enough for the members of its class and of a
  /// derived class to begin in.
  static constexpr std::size_t kMemberBytes = PrefetchesParts<T> ? sizeof(T) + 64 : 1;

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
