/*
 * Converts between ticks, Unix seconds, time points and calendar dates by shifting the epoch;
 * system times and dates both end in TicksFromTimePoint.
 */
#include "platform/clock/ticks.h"

namespace platform {
namespace {

// The Unix epoch as a tick duration since the system clock's epoch (which is the Unix epoch).
constexpr TickDuration kEpochOffset{kUnixEpochTicks};

}  // namespace

std::int64_t UnixSecondsFromTicks(std::int64_t ticks) {
  auto sinceEpoch = TickDuration(ticks) - kEpochOffset;
  // floor, unlike duration_cast, rounds down before 1970 too: one tick before the epoch gives -1,
  // not 0.
  return std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
}

TickTimePoint TimePointFromTicks(std::int64_t ticks) {
  return TickTimePoint(TickDuration(ticks) - kEpochOffset);
}

std::int64_t TicksFromTimePoint(TickTimePoint time) {
  return (time.time_since_epoch() + kEpochOffset).count();
}

std::int64_t TicksFromSystemTime(std::chrono::system_clock::time_point time) {
  return TicksFromTimePoint(std::chrono::floor<TickDuration>(time));
}

std::int64_t TicksFromDate(int year, unsigned month, unsigned day, int hour, int minute,
                           int second) {
  using namespace std::chrono;
  // sys_days rejects no day past the month's end but carries it over: 30 February 2024 becomes 1
  // March.
  sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  auto time = TickTimePoint(date) + hours(hour) + minutes(minute) + seconds(second);
  return TicksFromTimePoint(time);
}

}  // namespace platform
