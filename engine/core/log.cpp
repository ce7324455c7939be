#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (auto& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace engine
