#include "platform/clock/local_time.h"

#include <algorithm>

#include "platform/clock/clock.h"

namespace platform {

std::int64_t UtcTicksAfterLocalDelay(const Clock& clock, std::int64_t utcTicks,
                                     std::int64_t localDelayTicks) {
  const std::int64_t local = utcTicks + clock.LocalOffsetTicks(utcTicks) + localDelayTicks;
  // The offset at the target is not known until the target is: guess with the current one,
  // then take the offset at the guess.
  const std::int64_t first = local - clock.LocalOffsetTicks(utcTicks);
  const std::int64_t second = local - clock.LocalOffsetTicks(first);
  if (second + clock.LocalOffsetTicks(second) == local) return second;
  // The clock jumps over `local`: the later reading, just after the jump.
  return std::max(first, second);
}

}  // namespace platform
