#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

Event<LogLevel, std::string_view>& Listeners() {
  static Event<LogLevel, std::string_view> listeners;
  return listeners;
}

}  // namespace

std::string_view Log::LevelPrefix(LogLevel level) {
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

void Log::Write(LogLevel level, std::string_view line) {
  Listeners().Invoke(level, line);
  if (auto& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  const std::string_view prefix = LevelPrefix(level);
  std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
               static_cast<int>(line.size()), line.data());
}

Subscription Log::Listen(Sink listener) {
  return Listeners().Add(std::move(listener));
}

Log::Sink Log::SetSink(Sink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace engine
