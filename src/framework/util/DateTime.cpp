/*
 * Keeps a date and time as one count of ticks and does the calendar work with `std::chrono`. The
 * constructor turns checked fields into ticks, and the getters work each field out again from the
 * ticks on every call. `AddSeconds` works on the count directly and checks the range itself.
 * `Describe` publishes all this together with the comparison operators.
 */
#include "framework/util/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Error.h"
#include "engine/meta/Class.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

namespace chrono = std::chrono;
using TickCount = chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kStart = chrono::year(1) / 1 / 1;
// The exclusive end: the first tick of the year 10000. It is about 3.2e18, so even twice this
// length fits into 64 bits.
constexpr TickCount kLength = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kStart;

chrono::sys_days DayOf(int64_t ticks) { return kStart + chrono::floor<chrono::days>(TickCount(ticks)); }
chrono::year_month_day DateOf(int64_t ticks) { return DayOf(ticks); }
// The remainder of a whole day is the time of day: 36,610,000,000 ticks are 3661 seconds, which is
// 01:01:01.
chrono::hh_mm_ss<TickCount> TimeOf(int64_t ticks) { return chrono::hh_mm_ss(TickCount(ticks) % chrono::days(1)); }

bool Within(int value, int first, int last) { return first <= value && value <= last; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The plain numbers are tested as well because the `chrono` types may store them in fewer bits,
  // where a month of 257 could turn into 1. `ok()` then catches days that the month lacks, such as
  // 30 February.
  if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, 31) || !date.ok() ||
      !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
    throw engine::Error("{}-{}-{} {}:{}:{} is not a valid date and time", year, month, day, hour, minute, second);
  }
  const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  ticks_ = TickCount(chrono::sys_days(date) - kStart + time).count();
}

DateTime DateTime::Now() {
  const auto utc = engine::Time::utcNow();
  const std::time_t seconds = chrono::system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&seconds, &local);
  DateTime now = UnixEpoch();
  // `tm_gmtoff` is the zone's offset at that moment in seconds, daylight saving included; two
  // hours east of UTC adds 7200 seconds.
  now.ticks_ += (chrono::floor<TickCount>(utc.time_since_epoch()) + chrono::seconds(local.tm_gmtoff)).count();
  return now;
}

DateTime DateTime::AddSeconds(double seconds) const {
  DateTime sum;
  // A negative count marks failure, so that both range checks end in the same error.
  sum.ticks_ = -1;
  // This bound keeps the rounding and the sum below from overflowing; NaN fails it too. The amount
  // is rounded to whole milliseconds: 0.0006 adds 1 ms, or 10,000 ticks, and 0.0004 adds nothing.
  if (std::abs(seconds) < chrono::duration<double>(kLength).count()) {
    sum.ticks_ = ticks_ + TickCount(chrono::milliseconds(std::llround(seconds * std::milli::den))).count();
  }
  if (sum.ticks_ < 0 || sum.ticks_ >= kLength.count()) {
    throw engine::Error("{} seconds from {} lie outside the calendar", seconds, ToString());
  }
  return sum;
}

int DateTime::Year() const { return static_cast<int>(DateOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{DateOf(ticks_).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{DateOf(ticks_).day()}); }
int DateTime::Hour() const { return static_cast<int>(TimeOf(ticks_).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOf(ticks_).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOf(ticks_).seconds().count()); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(ticks_)).c_encoding()); }

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

void DateTime::Describe(meta::Class<DateTime>& c) {
  c.Publish("ClientFramework");
  c.Constructor<int, int, int, int, int, int>();
  c.Property<&DateTime::Ticks>("Ticks");
  c.Property<&DateTime::Year>("Year");
  c.Property<&DateTime::Month>("Month");
  c.Property<&DateTime::Day>("Day");
  c.Property<&DateTime::Hour>("Hour");
  c.Property<&DateTime::Minute>("Minute");
  c.Property<&DateTime::Second>("Second");
  c.Property<&DateTime::DayOfWeek>("DayOfWeek");
  c.Method<&DateTime::AddSeconds>("AddSeconds");
  c.Method<&DateTime::ToString>("ToString");
  c.Method<&DateTime::ToString>("__tostring");
  // These compare full tick counts, so two values within the same second print alike and are still
  // unequal.
  c.Method("__eq", [](DateTime a, DateTime b) { return a == b; });
  c.Method("__lt", [](DateTime a, DateTime b) { return a < b; });
  c.Method("__le", [](DateTime a, DateTime b) { return a <= b; });
}

}  // namespace game
