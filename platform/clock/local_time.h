#pragma once

#include <cstdint>

namespace platform {

class Clock;

// The UTC ticks at which the device's wall clock will read what it reads at `utcTicks` plus
// `localDelayTicks`. Across a daylight-saving change this keeps the local hour: a day after
// 20:00 is 20:00, 23 or 25 hours later. A local time that the change skips (spring forward)
// is taken as the reading just after the jump, an hour later on the wall clock.
std::int64_t UtcTicksAfterLocalDelay(const Clock& clock, std::int64_t utcTicks,
                                     std::int64_t localDelayTicks);

}  // namespace platform
