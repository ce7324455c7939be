#include "engine/locale/invariant_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct FormatCase {
  std::string pattern;
  std::vector<FormatArg> args;
  std::string expected;
};

// Every format the game's texts use, through the one entry point the texts go through.
const std::vector<FormatCase> kCases = {
    // "#,0": grouped integers; doubles round half away from zero.
    {"{0:#,0}", {1234567}, "1,234,567"},
    {"{0:#,0}", {0}, "0"},
    {"{0:#,0}", {999}, "999"},
    {"{0:#,0}", {1000}, "1,000"},
    {"{0:#,0}", {-1234567}, "-1,234,567"},
    {"{0:#,0}", {INT64_MIN}, "-9,223,372,036,854,775,808"},
    {"{0:#,0}", {1234.5}, "1,235"},
    {"{0:#,0}", {-0.4}, "0"},
    {"{0:#,0}", {999999.5f}, "1,000,000"},
    // "0.##": at most two decimals, no trailing zeros.
    {"{0:0.##}", {2.5}, "2.5"},
    {"{0:0.##}", {2.0}, "2"},
    {"{0:0.##}", {2.456}, "2.46"},
    {"{0:0.##}", {2.345}, "2.35"},  // 15-digit rounding, not the binary value 2.34499...
    {"{0:0.##}", {2.456f}, "2.46"},
    {"{0:0.##}", {0.004}, "0"},
    {"{0:0.##}", {0.005}, "0.01"},
    {"{0:0.##}", {-1.999}, "-2"},
    {"{0:0.##}", {0.1f}, "0.1"},
    {"{0:0.##}", {12}, "12"},
    {"{0:0.##}", {9.999}, "10"},
    // Shortest forms of floats and doubles.
    {"{0}", {2.5f}, "2.5"},
    {"{0}", {30.0f}, "30"},
    {"{0}", {0.1f}, "0.1"},
    {"{0}", {12.5f}, "12.5"},
    {"{0}", {-0.0f}, "0"},
    {"{0}", {1e-4f}, "0.0001"},
    {"{0}", {1e-5f}, "1E-05"},
    {"{0}", {1234567.0f}, "1234567"},
    {"{0}", {1e7f}, "1E+07"},
    {"{0}", {16777216.0f}, "16777216"},
    {"{0}", {0.1}, "0.1"},
    {"{0}", {1e15}, "1E+15"},
    {"{0}", {123456789012345.0}, "123456789012345"},
    {"{0}", {1.5e300}, "1.5E+300"},
    {"{0}", {-3.25}, "-3.25"},
    // Plain composites.
    {"+{0}", {25}, "+25"},
    {"+{0}", {-3}, "+-3"},
    {"{0}/{1}", {3, 10}, "3/10"},
    {"{1}/{0}", {3, 10}, "10/3"},
    {"{0}", {"text"}, "text"},
    {"{0:D2}", {"text"}, "text"},
    // Padded time parts.
    {"{0:D2}h {1:D2}m", {5, 7}, "05h 07m"},
    {"{0:D2}h {1:D2}m", {23, 59}, "23h 59m"},
    {"{0:D2}h {1:D2}m", {123, 0}, "123h 00m"},
    {"{0:D2}h {1:D2}m", {-5, 0}, "-05h 00m"},
    {"{0:00}:{1:00}", {0, 5}, "00:05"},
    {"{0:00}:{1:00}", {125, 59}, "125:59"},
    {"{0:00}:{1:00}", {1.5, 59.5}, "02:60"},
    {"{0:D2}:{1:D2}:{2:D2}", {1, 2, 3}, "01:02:03"},
    {"{0:D2}:{1:D2}:{2:D2}", {48, 0, 59}, "48:00:59"},
    // Escapes, alignment and faulty placeholders (kept as written).
    {"{{{0}}}", {7}, "{7}"},
    {"[{0,4}]", {7}, "[   7]"},
    {"[{0,-4}]", {7}, "[7   ]"},
    {"{1}", {7}, "{1}"},
    {"{x}", {7}, "{x}"},
    {"a {0", {7}, "a {0"},
    {"a } b", {}, "a } b"},
    {"{0:D2}", {2.5}, "2.5"},
};

TEST(InvariantFormat, FormatsEveryCaseOfTheTable) {
  // Faulty placeholders log; keep the test output clean.
  const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  for (const FormatCase& c : kCases) {
    EXPECT_EQ(FormatComposite(c.pattern, c.args), c.expected) << "pattern " << c.pattern;
  }
  Log::SetSink(previous);
}

TEST(InvariantFormat, IgnoresTheProcessLocale) {
  // A device locale with "," as decimal point must not leak into the player's texts.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  }
  EXPECT_EQ(FormatNumber(2.5, "0.##"), "2.5");
  EXPECT_EQ(FormatShortest(0.25f), "0.25");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(InvariantFormat, LogsFaultyPlaceholders) {
  std::vector<std::string> lines;
  const Log::Sink previous =
      Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(FormatComposite("{2} left", {1}), "{2} left");
  Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("{2}"), std::string::npos);
}

}  // namespace
}  // namespace engine
