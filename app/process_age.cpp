/*
 * Works out how long the process has been running on Linux: its start tick, read from its own stat
 * line, is taken from the clock that counts since boot. ProcessAge reads the whole file,
 * StartTicksOfStat picks out the tick, and the system's tick rate turns it into nanoseconds. A
 * failed step, or another platform, gives an empty result, on which StartupTimer counts from now.
 */
#include "app/process_age.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace app {

std::optional<std::uint64_t> StartTicksOfStat(std::string_view line) {
  // After the name come the state (field 3) and more fields; the start time is field 22.
  const std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(nameEnd + 1);
  // The state, field 3, is counted as 1 in the loop, so field 22 is the 20th after the name.
  constexpr int kFieldsAfterName = 22 - 2;
  for (int field = 1;; ++field) {
    const std::size_t begin = rest.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(begin);
    const std::string_view value = rest.substr(0, rest.find(' '));
    if (field == kFieldsAfterName) {
      std::uint64_t ticks = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), ticks);
      if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
      return ticks;
    }
    rest.remove_prefix(value.size());
  }
}

std::optional<std::chrono::nanoseconds> ProcessAge() {
#if defined(__linux__)
  std::ifstream file("/proc/self/stat");
  const std::string line{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::optional<std::uint64_t> ticks = StartTicksOfStat(line);
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  // The kernel's start times count from boot, suspended time included.
  if (!ticks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
    return std::nullopt;
  }
  const std::chrono::nanoseconds sinceBoot =
      std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  const auto perSecond = static_cast<std::uint64_t>(ticksPerSecond);
  // Seconds and remainder are converted apart so that the product stays small: at 100 ticks a
  // second, 12345 ticks give 123 s and 45 * 1'000'000'000 / 100 = 450 ms.
  const std::chrono::nanoseconds started =
      std::chrono::seconds(*ticks / perSecond) +
      std::chrono::nanoseconds((*ticks % perSecond) * 1'000'000'000 / perSecond);
  if (started > sinceBoot) return std::nullopt;
  return sinceBoot - started;
#else
  return std::nullopt;
#endif
}

}  // namespace app
