#pragma once

#include <cstdint>

namespace platform {

// The two clocks the game reads outside game time, and the device's time zone. The wall clock
// can be set by the player; the boot clock cannot, but restarts near 0 when the device boots.
class Clock {
 public:
  virtual ~Clock() = default;

  // Current UTC time in ticks (100 ns since 0001-01-01 UTC).
  virtual std::int64_t UtcNowTicks() const = 0;
  // Milliseconds since the device booted, counting while it sleeps.
  virtual std::int64_t ElapsedRealtimeMilliseconds() const = 0;
  // How far the device's local wall time is ahead of UTC at the UTC instant `utcTicks`, in
  // ticks, daylight saving included (negative west of Greenwich).
  virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const = 0;
};

}  // namespace platform
