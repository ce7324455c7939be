/*
 * Sends each line, under one lock, to the listeners and then to either the installed sink or
 * standard error. The sink and listeners are function-local statics, built on first use, so code
 * that logs during static initialisation finds them ready.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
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

// Lines may come from the start-up's loading thread while the main thread logs too. Recursive:
// a listener or sink may log.
std::recursive_mutex& WriteMutex() {
  static std::recursive_mutex mutex;
  return mutex;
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
  const std::lock_guard lock(WriteMutex());
  Listeners().Invoke(level, line);
  if (auto& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  const std::string_view prefix = LevelPrefix(level);
  // A string_view need not end in a null character, so the lengths are passed as precisions.
  std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
               static_cast<int>(line.size()), line.data());
}

Subscription Log::Listen(Sink listener) {
  const std::lock_guard lock(WriteMutex());
  return Listeners().Add(std::move(listener));
}

Log::Sink Log::SetSink(Sink sink) {
  const std::lock_guard lock(WriteMutex());
  return std::exchange(CurrentSink(), std::move(sink));
}

std::string LogValue(std::string_view value, std::size_t maxBytes) {
  // The cut counts bytes before escaping: a 40-byte value shows its first 32, then "... (40
  // bytes)". Escapes can make the text up to four times longer.
  const std::string_view shown = value.substr(0, maxBytes);
  std::string text = "\"";
  for (const char c : shown) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the range test and hex
    // format below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (c == '\n') {
      text += "\\n";
    } else if (byte < 0x20 || byte >= 0x7f) {
      text += fmt::format("\\x{:02x}", byte);
    } else {
      text += c;
    }
  }
  text += '"';
  if (shown.size() < value.size()) text += fmt::format("... ({} bytes)", value.size());
  return text;
}

}  // namespace engine
