/*
 * Checks how LogValue quotes, escapes and shortens a value before it goes into a log line.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(LogValue, QuotesEscapesAndCutsOutsideValues) {
  struct Case {
    std::string value;
    std::string logged;
  };
  const Case cases[] = {
      {"fa", R"("fa")"},
      {"", R"("")"},
      {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {"one\ntwo\r\x01", R"("one\ntwo\x0d\x01")"},
      {"\xd9\x81", R"("\xd9\x81")"},
      {std::string(40, 'a'), "\"" + std::string(32, 'a') + "\"... (40 bytes)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LogValue(c.value), c.logged) << c.value;
  // The second argument replaces the limit of 32 seen above: 3 bytes are kept and the full size,
  // 6, is reported.
  EXPECT_EQ(LogValue("abcdef", 3), R"("abc"... (6 bytes))");
}

}  // namespace
}  // namespace engine
