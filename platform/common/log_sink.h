#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Where a desktop stand-in writes its human-readable lines. The platform layer has no log of its
// own; the app hands in one that forwards to the engine's log.
using LogSink = std::function<void(std::string_view line)>;

// Writes each line to standard error.
LogSink StandardErrorSink();

}  // namespace platform
