/*
 * Checks what finishing, losing and reviving in a level do to the player's data. A level is named
 * first with SetCurrentNameLevel, and LevelComplete then applies stars, coins and gems to that
 * level. A first win also raises the win streak, which decides the free consumables granted. Table
 * cases give a start state, an operation and the expected end state to CheckOperation, while the
 * other tests look at memory, the save and the write count separately, because some operations
 * change memory only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/app_data.h"
#include "tests/game/app_data_fixture.h"
#include "tests/game/progress_fixture.h"

namespace game {
namespace {

using testing::AppDataFixture;
using testing::CheckOperation;
using testing::OperationCase;
using testing::RecordingStoreAnalytics;
using Gifts = std::vector<ConsumableAbilityType>;
constexpr auto kMoney = ConsumableAbilityType::BoostMoney;
constexpr auto kShrink = ConsumableAbilityType::Shirinker;
constexpr auto kTurret = ConsumableAbilityType::BoostTurret;

TEST(AppData, LevelCompleteRecordsResultsRewardsAndTheStreak) {
  const OperationCase cases[] = {
      {"first win of level 1", [](UserData& u) { u.countWin = 0; },
       [](AppData& d) {
         // Level names count from 1 while starLevels counts from 0, so level "1" fills the first
         // entry. The arguments of LevelComplete are stars, coins and gems.
         d.SetCurrentNameLevel("1", false);
         d.LevelComplete(2, 100, 5);
       },
       [](UserData& u) {
         u.CoinCollect += 100;
         u.GemCollect += 5;
         u.starLevels = {2};
         u.countWin = 1;
         u.freeConsumableAbilities = {kMoney};
       },
       2, 1, 1},
      {"replay of level 2 with fewer stars",
       [](UserData& u) {
         u.starLevels = {3, 3, 1};
         u.countWin = 4;
       },
       [](AppData& d) {
         // A replay stores the new result even when it is worse: level 2 drops from three stars to
         // one. The streak stays at 4 and no gift is added, since only a first win counts.
         d.SetCurrentNameLevel("2", false);
         d.LevelComplete(1, 20, 0);
       },
       [](UserData& u) {
         u.CoinCollect += 20;
         u.starLevels = {3, 1, 1};
       },
       2, 1, 1},
      {"the tutorial level records nothing",
       {},
       [](AppData& d) {
         // Level "0" is the tutorial, so neither the rewards nor the stars are kept.
         d.SetCurrentNameLevel("0", false);
         d.LevelComplete(3, 100, 5);
       },
       {},
       0,
       0},
      {"a level beyond the next one to win keeps the rewards, not the stars",
       [](UserData& u) {
         u.starLevels = {3, 3};
       },
       [](AppData& d) {
         // With two levels won, the next one to win is level 3. Storing stars for level 5 would
         // leave a gap in starLevels, so only the coins and gems are credited.
         d.SetCurrentNameLevel("5", false);
         d.LevelComplete(3, 100, 5);
       },
       [](UserData& u) {
         u.CoinCollect += 100;
         u.GemCollect += 5;
       },
       1, 1},
  };
  for (const OperationCase& c : cases)
    CheckOperation(c);
}

TEST(AppData, AThreeStarWinCompletesTheLevelMissionInTheBattle) {
  AppDataFixture f;
  auto& battle = f.AddBattle();
  f.data->SetCurrentNameLevel("1", false);
  f.data->LevelComplete(2, 0, 0);
  EXPECT_TRUE(battle.missionsDone.empty()) << "two stars complete no level mission";
  f.data->LevelComplete(3, 0, 0);
  EXPECT_EQ(battle.missionsDone, std::vector<std::string>{"level1Stars"});
  // The mission was removed when it was pushed, so another three-star win finds nothing to report.
  f.data->LevelComplete(3, 0, 0);
  EXPECT_EQ(battle.missionsDone.size(), 1u) << "a completed mission leaves the table";
}

// A count of 0 earns one gift, 1 earns two, and 2 or more earns all three. Gifts already held keep
// their place and the missing ones follow in the order money, shrink, turret. With count 2 and the
// turret held, the result is turret, money, shrink.
TEST(AppData, StreakGiftsDependOnTheWinCountAndTheGiftsHeld) {
  struct Case {
    int countWin;
    Gifts held;
    Gifts after;
  };
  const Case cases[] = {
      {0, {}, {kMoney}},
      {1, {}, {kMoney, kShrink}},
      {2, {}, {kMoney, kShrink, kTurret}},
      {7, {}, {kMoney, kShrink, kTurret}},
      {1, {kMoney}, {kMoney, kShrink}},  // a gift held is not granted twice
      {2, {kTurret}, {kTurret, kMoney, kShrink}},
      {0, {kShrink}, {kShrink, kMoney}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.countWin) + " wins");
    AppDataFixture f([&](UserData& u) {
      u.countWin = c.countWin;
      u.freeConsumableAbilities = c.held;
    });
    // The count used for the gifts is the one before this call raises it, so a count of 0 grants
    // the first gift and ends at 1.
    f.data->CheckAndAddFreeConsumableAbility();
    EXPECT_EQ(f.data->countWin(), c.countWin + 1);
    EXPECT_EQ(f.data->userData().freeConsumableAbilities, c.after);
    EXPECT_EQ(f.writes(), 0) << "the caller writes";
  }
}

TEST(AppData, ThreeFirstWinsInARowGrowTheGifts) {
  AppDataFixture f;
  const std::vector<Gifts> expected = {{kMoney}, {kMoney, kShrink}, {kMoney, kShrink, kTurret}};
  for (int level = 1; level <= 3; ++level) {
    f.data->SetCurrentNameLevel(std::to_string(level), false);
    f.data->LevelComplete(3, 0, 0);
    // The save is read after each win, which shows that LevelComplete writes the gifts that
    // CheckAndAddFreeConsumableAbility leaves in memory.
    EXPECT_EQ(f.Saved().freeConsumableAbilities, expected[static_cast<std::size_t>(level - 1)]);
  }
  EXPECT_EQ(f.data->countWin(), 3);
}

TEST(AppData, FreeConsumablesAreUsedInMemoryAndResetWithAWrite) {
  AppDataFixture f([](UserData& u) {
    u.countWin = 2;
    u.freeConsumableAbilities = {kMoney, kShrink};
  });
  // Using a gift removes it from memory only. The save still lists both gifts until something
  // writes.
  f.data->UseFreeConsumableAbility(kMoney);
  EXPECT_FALSE(f.data->HasFreeConsumableAbility(kMoney));
  EXPECT_TRUE(f.data->HasFreeConsumableAbility(kShrink));
  EXPECT_EQ(f.writes(), 0);
  EXPECT_EQ(f.Saved().freeConsumableAbilities, (Gifts{kMoney, kShrink}));

  // The reset clears the streak together with the gifts and writes at once, but raises no change
  // event.
  f.data->ResetFreeConsumableAbility();
  EXPECT_EQ(f.writes(), 1);
  EXPECT_EQ(f.events, 0);
  EXPECT_EQ(f.Saved().countWin, 0);
  EXPECT_TRUE(f.Saved().freeConsumableAbilities.empty());
}

// The gift is due when the level played is the next one to win: level 6 with five levels won. With
// six won it has been beaten already, and the tutorial never qualifies.
TEST(AppData, LoseEmpireGiftOnlyForANormalLevelNotYetWon) {
  struct Case {
    const char* level;
    bool dungeon;
    int won;
    bool expected;
  };
  const Case cases[] = {
      {"6", false, 5, true},
      {"6", false, 6, false},
      {"0", false, 0, false},
      // A dungeon's number says nothing about the levels won.
      {"13", true, 0, false},
      {"13", true, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The length of starLevels is the number of levels won, so the list is filled with that many
    // three-star results.
    AppDataFixture f([&](UserData& u) { u.starLevels.assign(static_cast<std::size_t>(c.won), 3); });
    f.data->SetCurrentNameLevel(c.level, c.dungeon);
    EXPECT_EQ(f.data->CanShowLoseEmpireGift(), c.expected);
  }
}

TEST(AppData, RevivePriceRepeatsTheLastPastTheListsEnd) {
  AppDataFixture f;
  f.config.levels.revivePrices = {
      {TypeCurrency::Gem, 5}, {TypeCurrency::Gem, 10}, {TypeCurrency::Gold, 300}};
  EXPECT_EQ(f.data->GetRevivePrice(0), (PriceValue{TypeCurrency::Gem, 5}));
  EXPECT_EQ(f.data->GetRevivePrice(1), (PriceValue{TypeCurrency::Gem, 10}));
  EXPECT_EQ(f.data->GetRevivePrice(2), (PriceValue{TypeCurrency::Gold, 300}));
  // Index 7 lies past the three prices, so the last one, 300 gold, applies again.
  EXPECT_EQ(f.data->GetRevivePrice(7), (PriceValue{TypeCurrency::Gold, 300}));
}

TEST(AppData, BuyReviveReportsFirstAndChargesOnlyWhatTheBalanceCovers) {
  // A balance is what was collected minus what was consumed. A purchase raises the consumed total
  // and leaves the collected one alone, and a balance equal to the price is enough.
  const OperationCase cases[] = {
      {"50 gold with 40",
       [](UserData& u) { u.CoinCollect = u.CoinConsume + 40; },
       [](AppData& d) {
         d.BuyRevive({TypeCurrency::Gold, 50});
       },
       {},
       0,
       0},
      {"50 gold with 50", [](UserData& u) { u.CoinCollect = u.CoinConsume + 50; },
       [](AppData& d) {
         d.BuyRevive({TypeCurrency::Gold, 50});
       },
       [](UserData& u) { u.CoinConsume += 50; }, 1, 1},
      {"5 gems with 4",
       [](UserData& u) { u.GemCollect = u.GemConsume + 4; },
       [](AppData& d) {
         d.BuyRevive({TypeCurrency::Gem, 5});
       },
       {},
       0,
       0},
      {"5 gems with 9", [](UserData& u) { u.GemCollect = u.GemConsume + 9; },
       [](AppData& d) {
         d.BuyRevive({TypeCurrency::Gem, 5});
       },
       [](UserData& u) { u.GemConsume += 5; }, 1, 1},
  };
  for (const OperationCase& c : cases)
    CheckOperation(c);

  AppDataFixture f([](UserData& u) { u.CoinCollect = u.CoinConsume + 40; });
  RecordingStoreAnalytics analytics(f);
  f.data->SetCurrentNameLevel("4", false);
  // The balance is 10 gold short, yet the call is still reported with level 4 and price 50,
  // because reporting comes before the balance check.
  f.data->BuyRevive({TypeCurrency::Gold, 50});
  EXPECT_EQ(analytics.calls, std::vector<std::string>{"Reive:4:50"});
}

TEST(AppData, AllLevelCompleteCheatWinsEveryLevelWithThreeStars) {
  CheckOperation({"cheat", [](UserData& u) { u.starLevels = {1}; },
                  [](AppData& d) { d.AllLevelCompleteCheat(); },
                  [](UserData& u) {
                    // The earlier one-star result is raised to three, and the level not yet won
                    // gets an entry too.
                    u.starLevels = {3, 3};
                  },
                  1, 0});
}

}  // namespace
}  // namespace game
