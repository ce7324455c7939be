/*
 * Checks the conversions between dates, Unix seconds, system time and ticks, then the two clocks,
 * and last the local-time delay that uses a clock's offset. A tick is 100 nanoseconds and zero is
 * the start of year 1. The fake clock is moved by hand and takes its offset from a function, while
 * the system clock follows the TZ variable, which a scoped helper sets and restores.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/clock/fake_clock.h"
#include "platform/clock/local_time.h"
#include "platform/clock/system_clock.h"
#include "platform/clock/ticks.h"

namespace platform {
namespace {

TEST(Ticks, KnownDates) {
  struct Case {
    int year;
    unsigned month, day;
    int hour, minute, second;
    std::int64_t ticks;
  };
  // In both 2000 and 1900, 59 days (31 + 28) follow 1 January. That leads to 29 February in the
  // leap year 2000 but to 1 March in 1900.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
      {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
      {2000, 2, 29, 0, 0, 0, 630'822'816'000'000'000 + 59 * kTicksPerDay},  // a leap day
      {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000},  // 1900 had no 29 February
      {2024, 3, 15, 13, 30, 5, 638'461'062'050'000'000},
      {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    std::int64_t ticks = TicksFromDate(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(ticks, c.ticks);
    // The way back through a time point must lose nothing, even at year 1 and at the end of year
    // 9999.
    EXPECT_EQ(TicksFromTimePoint(TimePointFromTicks(ticks)), ticks);
  }
}

TEST(Ticks, UnixSecondsBothWays) {
  struct Case {
    std::int64_t unixSeconds;
    std::int64_t ticks;
  };
  const Case cases[] = {
      {0, kUnixEpochTicks},
      {946'684'800, 630'822'816'000'000'000},
      {-1, kUnixEpochTicks - kTicksPerSecond},
      {4'102'444'800, TicksFromDate(2100, 1, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TicksFromUnixSeconds(c.unixSeconds), c.ticks);
    EXPECT_EQ(UnixSecondsFromTicks(c.ticks), c.unixSeconds);
  }
  // Part of a second rounds toward the past on both sides of 1970.
  EXPECT_EQ(UnixSecondsFromTicks(kUnixEpochTicks + kTicksPerSecond - 1), 0);
  // One tick before 1970 belongs to second -1. Plain integer division would cut toward zero and
  // give 0.
  EXPECT_EQ(UnixSecondsFromTicks(kUnixEpochTicks - 1), -1);
}

TEST(Ticks, SystemTimeKeepsSubSecondTicks) {
  using namespace std::chrono;
  // 1,234,567,891 ns make 12,345,678 whole ticks, and the remaining 91 ns are dropped.
  system_clock::time_point time{seconds(946'684'800) + nanoseconds(1'234'567'891)};
  EXPECT_EQ(TicksFromSystemTime(time), 630'822'816'000'000'000 + 12'345'678);
  EXPECT_DOUBLE_EQ(SecondsFromTicks(-15'000'000), -1.5);
}

TEST(SystemClock, ReadsPlausibleValues) {
  SystemClock clock;
  std::int64_t now = clock.UtcNowTicks();
  // The bounds are wide on purpose: they catch a wrong epoch or unit without depending on the day
  // of the run.
  EXPECT_GT(now, TicksFromDate(2020, 1, 1));
  EXPECT_LT(now, TicksFromDate(2200, 1, 1));
  std::int64_t boot = clock.ElapsedRealtimeMilliseconds();
  EXPECT_GT(boot, 0);
  // Equality is allowed because both reads can fall within the same millisecond.
  EXPECT_GE(clock.ElapsedRealtimeMilliseconds(), boot);
}

TEST(FakeClock, AdvanceShiftAndReboot) {
  FakeClock clock(TicksFromDate(2024, 5, 1), 1'000'000);
  // Advancing moves both times: ten hours on the wall clock and 36,000,000 ms of elapsed time.
  clock.AdvanceHours(10);
  EXPECT_EQ(clock.UtcNowTicks(), TicksFromDate(2024, 5, 1, 10));
  EXPECT_EQ(clock.ElapsedRealtimeMilliseconds(), 1'000'000 + 36'000'000);

  // 10:00 plus 20 hours is 06:00 on the next day, while the elapsed time stays where it was. Code
  // that compares the two can notice such a jump.
  clock.ShiftWallClockMilliseconds(20 * 3'600'000);  // the player sets the clock ahead
  EXPECT_EQ(clock.UtcNowTicks(), TicksFromDate(2024, 5, 2, 6));
  EXPECT_EQ(clock.ElapsedRealtimeMilliseconds(), 37'000'000);

  clock.Reboot(2'000);
  EXPECT_EQ(clock.ElapsedRealtimeMilliseconds(), 2'000);
  EXPECT_EQ(clock.UtcNowTicks(), TicksFromDate(2024, 5, 2, 6)) << "the wall clock goes on";
  clock.AdvanceMilliseconds(500);
  EXPECT_EQ(clock.ElapsedRealtimeMilliseconds(), 2'500);
}

// Central European time: UTC+1, UTC+2 from 31 March 2024 01:00 UTC to 27 October 01:00 UTC.
std::int64_t CentralEurope(std::int64_t utc) {
  // The start is included and the end is not, so at exactly 01:00 UTC on 27 October the offset is
  // one hour again. Outside 2024 the result is always UTC+1.
  const bool summer = utc >= TicksFromDate(2024, 3, 31, 1) && utc < TicksFromDate(2024, 10, 27, 1);
  return (summer ? 2 : 1) * kTicksPerHour;
}

TEST(LocalTime, ADelayOfLocalTimeKeepsTheWallHourAcrossDaylightSaving) {
  FakeClock clock;
  // No offset has been set yet, so the fake clock's local time equals UTC and the delay is simply
  // added.
  EXPECT_EQ(UtcTicksAfterLocalDelay(clock, TicksFromDate(2024, 3, 30, 19), kTicksPerDay),
            TicksFromDate(2024, 3, 31, 19))
      << "UTC has no daylight saving";
  clock.SetLocalOffset(CentralEurope);
  // In the first case 19:00 UTC is 20:00 local at +1. A day later 20:00 local is at +2, so the
  // result is 18:00 UTC, only 23 hours on. In October the same rule gives 25 hours.
  const struct {
    std::int64_t from;
    std::int64_t delay;
    std::int64_t expected;
  } cases[] = {
      // 20:00 local on the eve of each change, a day later: 20:00 local again.
      {TicksFromDate(2024, 3, 30, 19), kTicksPerDay, TicksFromDate(2024, 3, 31, 18)},
      {TicksFromDate(2024, 10, 26, 18), kTicksPerDay, TicksFromDate(2024, 10, 27, 19)},
      // No change in between: plain addition.
      {TicksFromDate(2024, 6, 1, 8), 7 * kTicksPerDay, TicksFromDate(2024, 6, 8, 8)},
      // 01:30 local plus an hour is 02:30, which 31 March skips: an hour later all the same,
      // at 03:30 summer time.
      {TicksFromDate(2024, 3, 31, 0, 30), kTicksPerHour, TicksFromDate(2024, 3, 31, 1, 30)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UtcTicksAfterLocalDelay(clock, c.from, c.delay), c.expected) << c.from;
  }
}

// Sets TZ for the C library while it lives, then puts the old value back.
class ScopedTimeZone {
 public:
  // tzset makes the C library read TZ again. The variable belongs to the whole process, so other
  // code sees the change too.
  explicit ScopedTimeZone(const char* zone) {
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    // A variable that was unset is removed again, because an empty TZ is not the same as none.
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  // A copy would restore the old zone a second time, possibly in the middle of another scope.
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(SystemClock, ReadsTheLocalOffsetOfTheSystemsTimeZone) {
  // Without the zone data the C library would fall back to UTC and the checks below would fail for
  // a reason outside this code.
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) {
    GTEST_SKIP() << "no time zone data";
  }
  ScopedTimeZone berlin("Europe/Berlin");
  const SystemClock clock;
  EXPECT_EQ(clock.LocalOffsetTicks(TicksFromDate(2024, 1, 15, 12)), kTicksPerHour);
  EXPECT_EQ(clock.LocalOffsetTicks(TicksFromDate(2024, 7, 15, 12)), 2 * kTicksPerHour);
  EXPECT_EQ(UtcTicksAfterLocalDelay(clock, TicksFromDate(2024, 3, 30, 19), kTicksPerDay),
            TicksFromDate(2024, 3, 31, 18));
  // The same clock object now answers 0, so it looks up the offset at each call. Destruction runs
  // in reverse order: this one puts Berlin back first, then `berlin` restores the original value.
  ScopedTimeZone utc("UTC");
  EXPECT_EQ(clock.LocalOffsetTicks(TicksFromDate(2024, 7, 15, 12)), 0);
}

}  // namespace
}  // namespace platform
