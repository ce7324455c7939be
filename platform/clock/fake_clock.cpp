/*
 * Moves a test clock's two hand-set readings, scaling milliseconds to ticks for the wall clock
 * alone: 5 ms adds 50,000 ticks there.
 */
#include "platform/clock/fake_clock.h"

#include "platform/clock/ticks.h"

namespace platform {

FakeClock::FakeClock() : FakeClock(TicksFromDate(2024, 1, 1), 3'600'000) {}

void FakeClock::AdvanceMilliseconds(std::int64_t milliseconds) {
  utcTicks_ += milliseconds * kTicksPerMillisecond;
  bootMilliseconds_ += milliseconds;
}

void FakeClock::ShiftWallClockMilliseconds(std::int64_t milliseconds) {
  utcTicks_ += milliseconds * kTicksPerMillisecond;
}

}  // namespace platform
