/*
 * Checks ParseCommandLine from both sides: good argument lists must give an empty error and the
 * expected options, bad ones an exact error text. The lists hold the arguments alone, without a
 * program name. Messages are compared whole, so rewording one in the parser means changing the
 * table here too.
 */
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
  // Options that were not given keep their defaults: no scene, and a window of 1280 by 720.
  EXPECT_EQ(r.options.scene, "");
  EXPECT_EQ(r.options.windowWidth, 1280);
  EXPECT_EQ(r.options.windowHeight, 720);

  // The frame count has to be here, since a screenshot without it is refused in the table below.
  const ParseResult shot = ParseCommandLine({"--scene", "engine-demo", "--frames", "60",
                                             "--screenshot", "demo.png", "--window", "800x600"});
  ASSERT_EQ(shot.error, "");
  EXPECT_EQ(shot.options.scene, "engine-demo");
  EXPECT_EQ(shot.options.screenshot, "demo.png");
  EXPECT_EQ(shot.options.windowWidth, 800);
  EXPECT_EQ(shot.options.windowHeight, 600);

  const ParseResult level = ParseCommandLine({"--level", "1"});
  ASSERT_EQ(level.error, "");
  EXPECT_EQ(level.options.level, "1");
  EXPECT_FALSE(level.options.dungeon);
  // Both options fill the same level field, and the dungeon flag alone tells which was used. That
  // is why giving both at once is an error.
  const ParseResult dungeon = ParseCommandLine({"--dungeon", "13"});
  EXPECT_EQ(dungeon.options.level, "13");
  EXPECT_TRUE(dungeon.options.dungeon);

  const ParseResult editor =
      ParseCommandLine({"--scene", "LevelDesign", "--config-dir", "/tmp/c", "--map", "my_map"});
  ASSERT_EQ(editor.error, "");
  EXPECT_EQ(editor.options.configDir, "/tmp/c");
  EXPECT_EQ(editor.options.map, "my_map");
  // The value is split at the comma with its order and spelling kept; the kinds are not checked at
  // this stage. A battle is named as well because a deck without one is refused.
  const ParseResult deck = ParseCommandLine({"--deck", "Ballon,portal", "--level", "1"});
  ASSERT_EQ(deck.error, "");
  EXPECT_EQ(deck.options.deck, (std::vector<std::string>{"Ballon", "portal"}));
}

struct BadCase {
  std::vector<std::string_view> arguments;
  const char* error;
};

TEST(CommandLine, RejectsBadArgumentsWithAReason) {
  // A missing value and an empty one have different messages. The four window cases share one:
  // "800" lacks a height, 0 and 99999 lie outside 1 to 16384, and -6 is negative.
  const std::vector<BadCase> cases = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames needs a whole number, not '-3'"},
      {{"--seed", "12x"}, "--seed needs a whole number, not '12x'"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--scene"}, "--scene needs a value"},
      {{"--level"}, "--level needs a value"},
      {{"--config-dir"}, "--config-dir needs a value"},
      {{"--map"}, "--map needs a value"},
      {{"--level", "1", "--dungeon", "13"}, "--level and --dungeon name one battle between them"},
      {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
      {{"--level", ""}, "--level needs a value, not an empty one"},
      {{"--dungeon", ""}, "--dungeon needs a value, not an empty one"},
      {{"--frames", ""}, "--frames needs a value, not an empty one"},
      {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
      {{"--deck"}, "--deck needs a value"},
      {{"--deck", "Fire"}, "--deck needs --level or --dungeon"},
      {{"--window", "800"}, "--window needs WIDTHxHEIGHT (1 to 16384 each), not '800'"},
      {{"--window", "0x600"}, "--window needs WIDTHxHEIGHT (1 to 16384 each), not '0x600'"},
      {{"--window", "99999x600"}, "--window needs WIDTHxHEIGHT (1 to 16384 each), not '99999x600'"},
      {{"--window", "800x-6"}, "--window needs WIDTHxHEIGHT (1 to 16384 each), not '800x-6'"},
  };
  for (const BadCase& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
  }
}

}  // namespace
}  // namespace app
