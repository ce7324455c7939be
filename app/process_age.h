#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// How long ago the process started, as the kernel records it: from the fork that made it, so
// loading the program and its libraries count. The kernel keeps that start in clock ticks
// (10 ms on Linux) rounded down, so the age may be up to a tick long, never short. Empty where
// the system does not say.
std::optional<std::chrono::nanoseconds> ProcessAge();

// The start time (clock ticks since boot) in a line of /proc/<pid>/stat; empty when the line
// is not one. The program's name, in parentheses, may hold spaces and parentheses itself.
std::optional<std::uint64_t> StartTicksOfStat(std::string_view line);

}  // namespace app
