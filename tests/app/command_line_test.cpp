#include <gtest/gtest.h>

#include "app/command_line.h"

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const ParseResult r =
      ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--seed", "9"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120u);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.seed, 9u);
}

struct BadCase {
  std::vector<std::string_view> arguments;
  const char* error;
};

TEST(CommandLine, RejectsBadArgumentsWithAReason) {
  const std::vector<BadCase> cases = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames needs a whole number, not '-3'"},
      {{"--seed", "12x"}, "--seed needs a whole number, not '12x'"},
      {{"--fly"}, "unknown option '--fly'"},
  };
  for (const BadCase& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
  }
}

}  // namespace
}  // namespace app
