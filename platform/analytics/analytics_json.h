#pragma once

#include <cstdint>
#include <string>

#include "platform/analytics/analytics_events.h"

namespace platform {

// One line of analytics.log (JSON, no line break inside, "\n" at the end), stamped with the UTC
// time in ticks. The desktop clients write these; tools and tests read them.
std::string GameEventLine(const GameEvent& event, std::int64_t utcTicks);
std::string AppEventLine(const AppEvent& event, std::int64_t utcTicks);
// A line for a client's own happenings ("initialize", "dependencyCheck"), with an optional
// status.
std::string ClientNoticeLine(std::string_view client, std::string_view notice,
                             std::string_view status, std::int64_t utcTicks);

}  // namespace platform
