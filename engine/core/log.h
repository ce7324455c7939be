#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to standard error unless a sink is installed (tests capture them).
// Nothing secret may be passed here: log lines end up in bug reports.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view line);
  // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
  static Sink SetSink(Sink sink);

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

}  // namespace engine
