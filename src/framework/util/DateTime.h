#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/meta/Fwd.h"

namespace game {

/// A calendar date of the years 1 to 9999 with a time of day, in no particular time zone.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  /// Midnight at the start of the year 1.
  DateTime() = default;
  /// Throws when there is no such date or time.
  DateTime(int year, int month, int day, int hour, int minute, int second);

  /// 1 January 1970, midnight.
  static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0}; }

  /// By the engine's clock, in the device's time zone.
  static DateTime Now();

  /// Throws when the result leaves the calendar.
  DateTime AddSeconds(double seconds) const;

  /// Units of 100 nanoseconds since the start of the year 1.
  int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// 0 is Sunday.
  int DayOfWeek() const;

  /// As "2024-12-31 23:59:59".
  std::string ToString() const;

  // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of a defaulted comparison for a pointer.
  friend auto operator<=>(DateTime, DateTime) = default;

  static void Describe(meta::Class<DateTime>& c);

 private:
  int64_t ticks_ = 0;
};

}  // namespace game
