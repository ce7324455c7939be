/*
 * Builds a stateless stderr sink that adds the newline after each line itself.
 */
#include "platform/common/log_sink.h"

#include <fmt/format.h>

#include <cstdio>

namespace platform {

LogSink StandardErrorSink() {
  return [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
}

}  // namespace platform
