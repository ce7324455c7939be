// The process's age, which the start-up figure counts from.

#include "app/process_age.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string_view>

namespace app {
namespace {

TEST(ProcessAge, ReadsTheStartTimeOfAProcessStatLine) {
  struct Case {
    std::string_view line;
    std::optional<std::uint64_t> ticks;
  };
  const Case cases[] = {
      {"4242 (gatehold) S 1 4242 4242 0 -1 4194304 120 0 0 0 3 1 0 0 20 0 4 0 3456789 1000 2 "
       "18446744073709551615",
       3456789},
      // A name may hold spaces and parentheses: the fields start after the last ')'.
      {"7 (a b) (c)) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 99 1 1", 99},
      {"7 (x) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0", std::nullopt},        // too short
      {"7 (x) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 9z9 1", std::nullopt},  // not a number
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StartTicksOfStat(c.line), c.ticks) << c.line;
}

TEST(ProcessAge, TheProcessStartedBeforeNow) {
  const std::optional<std::chrono::nanoseconds> age = ProcessAge();
#if defined(__linux__)
  ASSERT_TRUE(age.has_value());
  EXPECT_GT(age->count(), 0);
  EXPECT_LT(*age, std::chrono::hours(24));  // this test run, not the machine's boot
#else
  EXPECT_FALSE(age.has_value());
#endif
}

}  // namespace
}  // namespace app
