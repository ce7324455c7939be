#pragma once

#include "platform/clock/clock.h"

namespace platform {

// The operating system's clocks: the system wall clock and CLOCK_BOOTTIME.
class SystemClock final : public Clock {
 public:
  std::int64_t UtcNowTicks() const override;
  std::int64_t ElapsedRealtimeMilliseconds() const override;
  // From the C library's time zone (TZ, else the system's).
  std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override;
};

}  // namespace platform
