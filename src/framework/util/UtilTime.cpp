/*
 * Converts between seconds, milliseconds, physics frames and calendar dates. Local time here is
 * UTC shifted by the constant UTC_OFFSET_LOCAL, not the device's time zone, so day boundaries do
 * not depend on device settings. SecondOfDay performs that shift for the midnight, next-day and
 * same-day functions, which take UTC seconds.
 */
#include <algorithm>

#include "core/frame/ServerTimeMgr.h"
#include "core/math/Rounding.h"
#include "core/math/Wrapping.h"
#include "core/text/Format.h"
#include "engine/meta/Class.h"
#include "engine/platform/Time.h"
#include "framework/util/Util.h"

namespace game {
namespace {

// Counts from local midnight: 01:02:03 gives 3600 + 120 + 3 = 3723.
int SecondOfDay(int64_t utcSec) {
  const DateTime local = Util::ToUtcTime2Local(utcSec);
  return local.Hour() * Util::HOUR_SECONDS + local.Minute() * Util::MINUTE_SECONDS + local.Second();
}

}  // namespace

int Util::SecToMs(float s) { return ToThousandths(s); }
float Util::MsToSec(int ms) { return FromThousandths(ms); }
int Util::Hours2Second(int hour) { return *(W32(hour) * HOUR_SECONDS); }
int Util::Minutes2Seconds(int min) { return *(W32(min) * MINUTE_SECONDS); }
float Util::FrameToTime(int frame) { return static_cast<float>(frame) * engine::Time::fixedDeltaTime(); }
// Rounds up so that the frames cover the whole time: with a step of 0.02, 0.05 seconds need 3
// frames. Converting back through FrameToTime can therefore give a longer time.
int Util::TimeToFrame(float time) { return engine::CeilToInt(time / engine::Time::fixedDeltaTime()); }

// Returns the server clock in milliseconds, while the day functions below take seconds.
int64_t Util::GetTime() { return engine::ToInt<int64_t>(ServerTimeMgr::Ins()->GetMSTime()); }

DateTime Util::ToUtcTime2Local(int64_t secondsFromUtcStart) {
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(secondsFromUtcStart) + UTC_OFFSET_LOCAL);
}

// Reverses ToUtcTime2Local, so dateTime must be in the same shifted local time. Fractions of a
// second are dropped.
uint32_t Util::ToUtcSeconds(DateTime dateTime) {
  const int64_t seconds = (dateTime.Ticks() - DateTime::UnixEpoch().Ticks()) / UTCTICK_PER_SECONDS;
  // Clamping keeps a date before the epoch at 0, where a plain cast would wrap it to a huge value.
  return static_cast<uint32_t>(std::clamp<int64_t>(seconds - UTC_OFFSET_LOCAL, 0, UINT32_MAX));
}

// Splits the seconds into a clock time: 3723 gives 1:02:03. The value must stay below a full day,
// since 86400 would ask for hour 24.
DateTime Util::SecondsToDateTime(int y, int m, int d, int secondsInDay) {
  const int rest = secondsInDay % HOUR_SECONDS;
  return {y, m, d, secondsInDay / HOUR_SECONDS, rest / MINUTE_SECONDS, rest % MINUTE_SECONDS};
}

// Gives the UTC second at which the local day containing utcSec began. IsSameDay relies on two
// moments of one day sharing this value.
int64_t Util::GetZeroBaseSecond(int64_t utcSec) { return utcSec - SecondOfDay(utcSec); }

// Seconds left until the next local midnight. At midnight itself the answer is a whole
// DAY_SECONDS, not 0.
uint32_t Util::GetNewDayDeltaSec(int64_t nowSec) { return DAY_SECONDS - SecondOfDay(nowSec); }

// Compares calendar days, not distance: two moments one second apart on either side of local
// midnight are different days.
bool Util::IsSameDay(int64_t secondsFromUtcStart1, int64_t secondsFromUtcStart2) {
  return GetZeroBaseSecond(secondsFromUtcStart1) == GetZeroBaseSecond(secondsFromUtcStart2);
}

// Hours are not folded into days, so 90061 seconds read "25:01:01".
std::string Util::SecondsToTimeText(int64_t secs) {
  const int64_t rest = secs % HOUR_SECONDS;
  return Format("{0:D2}:{1:D2}:{2:D2}", secs / HOUR_SECONDS, rest / MINUTE_SECONDS, rest % MINUTE_SECONDS);
}

void Util::DescribeTime(meta::Class<Util>& c) {
  c.Constant("UTC_OFFSET_LOCAL", UTC_OFFSET_LOCAL);
  c.Constant("UTCTICK_PER_SECONDS", UTCTICK_PER_SECONDS);
  c.Constant("DAY_SECONDS", DAY_SECONDS);
  c.Constant("HOUR_SECONDS", HOUR_SECONDS);
  c.Constant("MINUTE_SECONDS", MINUTE_SECONDS);
  c.Static<&SecToMs>("SecToMs");
  c.Static<&MsToSec>("MsToSec");
  c.Static<&Hours2Second>("Hours2Second");
  c.Static<&Minutes2Seconds>("Minutes2Seconds");
  c.Static<&FrameToTime>("FrameToTime");
  c.Static<&TimeToFrame>("TimeToFrame");
  c.Static<&GetTime>("GetTime");
  c.Static<&ToUtcTime2Local>("ToUtcTime2Local");
  c.Static<&ToUtcSeconds>("ToUtcSeconds");
  c.Static<&SecondsToDateTime>("SecondsToDateTime");
  c.Static<&GetZeroBaseSecond>("GetZeroBaseSecond");
  c.Static<&GetNewDayDeltaSec>("GetNewDayDeltaSec");
  c.Static<&IsSameDay>("IsSameDay");
  c.Static<&IsOverOneDay>("IsOverOneDay");
  c.Static<&SecondsToTimeText>("SecondsToTimeText");
}

}  // namespace game
