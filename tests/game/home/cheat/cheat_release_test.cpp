/*
 * Checks the tap-sequence cheats at two levels. Feed plays taps straight into MatchCheatSequence
 * to pin down the matching rules, while the fixture boots the home, installs known codes, taps the
 * hidden areas and compares the live player data with the saved copy. The last test looks at the
 * codes a build carries, which depends on NDEBUG.
 */
#include "game/home/cheat/cheat_release.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/ui_driver.h"
#include "game/home/main_ui.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using enum CheatInput;

// Gold on Left Left Right, gems on Right Left.
const std::vector<CheatCode> kCodes = {{CheatType::AddGold, {Left, Left, Right}},
                                       {CheatType::AddGem, {Right, Left}}};

// The outcome of a run of taps: kept is the input still waiting for more, and fired is the last
// code matched, empty if there was none.
struct Taps {
  std::vector<CheatInput> taps;
  std::vector<CheatInput> kept;
  std::optional<CheatType> fired;
};

Taps Feed(const std::vector<CheatCode>& codes, const std::vector<CheatInput>& taps) {
  Taps result{taps, {}, std::nullopt};
  for (CheatInput tap : taps) {
    result.kept.push_back(tap);
    // The matcher edits kept in place: it clears it on a match and also when no code begins with
    // it, so the next tap starts a new sequence.
    if (auto type = MatchCheatSequence(codes, result.kept)) result.fired = type;
  }
  return result;
}

TEST(CheatCode, MatchesTheTapsAgainstTheCodesInOrder) {
  struct Case {
    const char* name;
    std::vector<CheatCode> codes;
    std::vector<CheatInput> taps;
    std::vector<CheatInput> kept;
    std::optional<CheatType> fired;
  };
  // A dead end is dropped whole, with no retry on its tail: Left Right clears both taps, although
  // the Right alone could begin the gem code.
  const Case cases[] = {
      {"LR drops both", kCodes, {Left, Right}, {}, std::nullopt},
      {"LLL drops all", kCodes, {Left, Left, Left}, {}, std::nullopt},
      {"LL waits", kCodes, {Left, Left}, {Left, Left}, std::nullopt},
      {"LLR fires", kCodes, {Left, Left, Right}, {}, CheatType::AddGold},
      {"RL fires", kCodes, {Right, Left}, {}, CheatType::AddGem},
      {"a prefix shadows a longer code",
       {{CheatType::AddGem, {Left, Right}}, {CheatType::AddGold, {Left, Right, Right}}},
       {Left, Right, Right},
       {},
       CheatType::AddGem},
      {"of equal codes the first",
       {{CheatType::AddGem, {Right}}, {CheatType::AddGold, {Right}}},
       {Right},
       {},
       CheatType::AddGem},
      {"no codes, nothing", {}, {Left, Right, Left}, {}, std::nullopt},
  };
  // In the shadowing case Left Right fires the gem code and clears the taps. The last Right then
  // begins neither code and is dropped, so the longer code can never be reached.
  for (const Case& c : cases) {
    const Taps taps = Feed(c.codes, c.taps);
    EXPECT_EQ(taps.kept, c.kept) << c.name;
    EXPECT_EQ(taps.fired, c.fired) << c.name;
  }
}

class CheatReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boot.EnterHome();
    MainUI* home = MainUI::Instance(boot.world);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use cheats
    // without checking it.
    ASSERT_NE(home, nullptr);
    cheats = home->cheatRelease.get();
    ASSERT_NE(cheats, nullptr);
    // Replaces whatever the build ships, so these tests run the same in debug and release.
    cheats->cheatCodes = kCodes;
    // Shares its first tap with the gem code: after one Right both are still possible, and the
    // second tap decides.
    cheats->cheatCodes.push_back({CheatType::UnlockAllLevels, {Right, Right, Right}});
  }
  // Taps the hidden areas where the player would.
  void Tap(const std::vector<CheatInput>& taps) {
    for (CheatInput tap : taps) {
      boot.Tap((tap == Left ? cheats->leftButton : cheats->rightButton)->gameObject());
    }
  }

  testing::HomeBoot boot;
  CheatRelease* cheats = nullptr;
};

TEST_F(CheatReleaseTest, TheGemCodeAddsAThousandGemsAndSaves) {
  const std::int64_t gems = boot.data().gem();
  Tap({Right, Left});
  EXPECT_EQ(boot.data().gem(), gems + CheatRelease::kGemAmount);
  EXPECT_EQ(boot.SavedPlayer().GemCollect, boot.data().userData().GemCollect);
}

TEST_F(CheatReleaseTest, TheGoldCodeTwiceAddsTwentyThousandSavingEachTime) {
  const std::int64_t gold = boot.data().coin();
  Tap({Left, Left, Right});
  // Checked between the two rounds, because a save made only after the second would satisfy the
  // final comparison.
  EXPECT_EQ(boot.SavedPlayer().CoinCollect, boot.data().userData().CoinCollect);
  Tap({Left, Left, Right});
  EXPECT_EQ(boot.data().coin(), gold + 2 * CheatRelease::kGoldAmount);
  EXPECT_EQ(boot.SavedPlayer().CoinCollect, boot.data().userData().CoinCollect);
}

TEST_F(CheatReleaseTest, TheUnlockCodeGivesEveryLevelThreeStars) {
  Tap({Right, Right, Right});
  // One entry per configured level, so a list of the wrong length fails as well as a wrong star
  // count.
  const std::vector<std::int32_t> stars(boot.config.levels.Levels.size(), 3);
  EXPECT_EQ(boot.data().userData().starLevels, stars);
  EXPECT_EQ(boot.SavedPlayer().starLevels, stars);
}

TEST_F(CheatReleaseTest, ABuildWithoutCodesHasNoCheats) {
  cheats->cheatCodes.clear();
  const std::int64_t gold = boot.data().coin();
  // These taps spell the gold code and then the gem code; with an empty list each tap is dropped
  // as it comes.
  Tap({Left, Left, Right, Right, Left});
  EXPECT_TRUE(cheats->currentSequence().empty());
  EXPECT_EQ(boot.data().coin(), gold);
}

// Debug builds carry the developers' codes; release builds none.
TEST(CheatRelease, OnlyDebugBuildsShipCodes) {
  testing::HomeBoot boot;
  boot.EnterHome();
  const CheatRelease& cheats = *MainUI::Instance(boot.world)->cheatRelease;
#ifdef NDEBUG
  EXPECT_TRUE(cheats.cheatCodes.empty());
#else
  EXPECT_EQ(cheats.cheatCodes.size(), 3u);
#endif
}

}  // namespace
}  // namespace game
