#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/event/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to standard error unless a sink is installed (tests capture them).
// Nothing secret may be passed here: log lines end up in bug reports. Lines may be written from
// any thread, one whole line at a time; sinks and listeners run under that lock.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view line);
  // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Runs `listener` for every line written from now on, besides the sink, until the
  // subscription is dropped. A listener must not log.
  [[nodiscard]] static Subscription Listen(Sink listener);
  // What a line of the level starts with on standard error ("warning: ", "error: ", or nothing).
  static std::string_view LevelPrefix(LogLevel level);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

// A value from outside the program (a save file, the command line) as it may stand in a log
// line: in quotes, with quotes, backslashes, control characters and bytes beyond ASCII escaped,
// and cut to its first `maxBytes` bytes with its length said, so that it can neither forge a
// line of its own nor flood the log.
std::string LogValue(std::string_view value, std::size_t maxBytes = 32);

}  // namespace engine
