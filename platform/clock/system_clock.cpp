#include "platform/clock/system_clock.h"

#include <time.h>

#include <chrono>

#include "platform/clock/ticks.h"

namespace platform {

std::int64_t SystemClock::UtcNowTicks() const {
  return TicksFromSystemTime(std::chrono::system_clock::now());
}

std::int64_t SystemClock::ElapsedRealtimeMilliseconds() const {
  timespec now{};
  // CLOCK_BOOTTIME keeps counting through suspend, like the phone's elapsed-realtime clock;
  // CLOCK_MONOTONIC is the same minus the sleeps, the nearest stand-in if the kernel lacks it.
  if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

std::int64_t SystemClock::LocalOffsetTicks(std::int64_t utcTicks) const {
  const auto seconds = static_cast<time_t>(UnixSecondsFromTicks(utcTicks));
  tm local{};
  if (::localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace platform
