#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace platform {

// Absolute times are UTC ticks: 100 ns intervals since 0001-01-01 00:00 UTC, proleptic Gregorian
// calendar. int64 covers the years 1 to 9999 with room to spare.
using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A system-clock time point with tick resolution; unlike the nanosecond system_clock::time_point
// it reaches every tick value without overflow.
using TickTimePoint = std::chrono::time_point<std::chrono::system_clock, TickDuration>;

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// 1970-01-01 00:00 UTC.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Ticks of a Unix time in whole seconds.
constexpr std::int64_t TicksFromUnixSeconds(std::int64_t seconds) {
  return kUnixEpochTicks + seconds * kTicksPerSecond;
}
// Unix seconds of a tick value, rounded down (toward the past), so a tick inside a second gives
// that second also before 1970.
std::int64_t UnixSecondsFromTicks(std::int64_t ticks);

TickTimePoint TimePointFromTicks(std::int64_t ticks);
std::int64_t TicksFromTimePoint(TickTimePoint time);
// Truncates a nanosecond time point to whole ticks, rounding toward the past.
std::int64_t TicksFromSystemTime(std::chrono::system_clock::time_point time);

// Ticks of a UTC calendar date and time of day (month 1-12, day 1-31).
std::int64_t TicksFromDate(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                           int second = 0);

// A tick difference in fractional seconds.
constexpr double SecondsFromTicks(std::int64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace platform
