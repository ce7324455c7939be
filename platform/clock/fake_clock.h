#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/clock/clock.h"

namespace platform {

// A clock for tests: both readings are set by hand. Advance moves both clocks as real time
// does; the wall clock alone can be moved (the player changing the time) and the boot clock can
// restart (a reboot). Its time zone is UTC unless a test sets an offset.
class FakeClock final : public Clock {
 public:
  // Starts at 2024-01-01 00:00 UTC, one hour after boot.
  FakeClock();
  FakeClock(std::int64_t utcTicks, std::int64_t bootMilliseconds)
      : utcTicks_(utcTicks), bootMilliseconds_(bootMilliseconds) {}

  std::int64_t UtcNowTicks() const override { return utcTicks_; }
  std::int64_t ElapsedRealtimeMilliseconds() const override { return bootMilliseconds_; }
  std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override {
    return localOffset_ ? localOffset_(utcTicks) : 0;
  }

  void SetUtcTicks(std::int64_t ticks) { utcTicks_ = ticks; }
  void SetElapsedRealtimeMilliseconds(std::int64_t milliseconds) {
    bootMilliseconds_ = milliseconds;
  }

  // Real time passes: both clocks move by the same amount.
  void AdvanceMilliseconds(std::int64_t milliseconds);
  void AdvanceHours(std::int64_t hours) { AdvanceMilliseconds(hours * 3'600'000); }
  // Only the wall clock moves (negative moves it back).
  void ShiftWallClockMilliseconds(std::int64_t milliseconds);
  // The device reboots: the boot clock restarts at `bootMilliseconds`; the wall clock goes on.
  void Reboot(std::int64_t bootMilliseconds = 5'000) { bootMilliseconds_ = bootMilliseconds; }
  // The local offset from UTC at each UTC instant (a time zone with its daylight saving).
  void SetLocalOffset(std::function<std::int64_t(std::int64_t utcTicks)> offset) {
    localOffset_ = std::move(offset);
  }

 private:
  std::int64_t utcTicks_;
  std::int64_t bootMilliseconds_;
  std::function<std::int64_t(std::int64_t)> localOffset_;
};

}  // namespace platform
