/*
 * Drives the player's data store through a fixture, comparing the stored counters, flags and level
 * look-ups before and after each call. Plain operations are table rows: an optional edit of the
 * starting record, the call, the expected edit, then the expected counts of writes and of change
 * events. Behaviour that reaches beyond the record, such as opening a shop, reporting to analytics
 * or surviving a scene load, has tests of its own. Most tests build a fresh fixture, so no state
 * passes between them, but the analytics clients are shared and must be put back.
 */
#include "game/data/app_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/services/analytics_manager.h"
#include "platform/analytics/fake_game_analytics.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using testing::AppDataFixture;
using testing::CheckOperation;
using testing::OperationCase;

// Clearing the consumed counter makes the collected amount the whole gem balance, so a case can
// sit exactly on a price, such as 10 or 9 gems against a price of 10.
void SetGems(UserData& u, std::int64_t gems) {
  u.GemCollect = gems;
  u.GemConsume = 0;
}

// An accepted operation expects one write and one event. An empty expected edit means the record
// must stay as it started.
TEST(AppData, CurrencyOperationsChangeTheCountersWriteOnceAndRaiseTheEventAfter) {
  const OperationCase cases[] = {
      {"AddCoin",
       {},
       [](AppData& d) { d.AddCoin(50); },
       [](UserData& u) { u.CoinCollect += 50; },
       1,
       1},
      {"AddGem of a negative amount goes below zero", [](UserData& u) { SetGems(u, 0); },
       [](AppData& d) { d.AddGem(-1); }, [](UserData& u) { u.GemCollect = -1; }, 1, 1},
      {"AddGoldPurchase",
       {},
       [](AppData& d) { d.AddGoldPurchase(1200); },
       [](UserData& u) { u.CoinCollect += 1200; },
       1,
       1},
      {"AddGemPurchase",
       {},
       [](AppData& d) { d.AddGemPurchase(80); },
       [](UserData& u) { u.GemCollect += 80; },
       1,
       1},
      {"UseConsumableAbility",
       {},
       [](AppData& d) { d.UseConsumableAbility(3); },
       [](UserData& u) { u.PotionConsume += 3; },
       1,
       1},
      {"PurchaseReFill in gems",
       {},
       [](AppData& d) {
         // Spending raises the consumed counter and leaves the collected one alone, so both
         // lifetime totals survive. The currency in the price picks which pair of counters moves.
         d.PurchaseReFill(PriceValue{TypeCurrency::Gem, 4});
       },
       [](UserData& u) { u.GemConsume += 4; },
       1,
       1},
      {"PurchaseReFill in gold",
       {},
       [](AppData& d) {
         d.PurchaseReFill(PriceValue{TypeCurrency::Gold, 30});
       },
       [](UserData& u) { u.CoinConsume += 30; },
       1,
       1},
      {"ExChangePotion with just enough gems", [](UserData& u) { SetGems(u, 10); },
       [](AppData& d) { d.ExChangePotion(10, 5); },
       [](UserData& u) {
         // A balance equal to the price is enough: 10 gems pay for 10, and the gems and potions
         // move together in a single write.
         u.GemConsume += 10;
         u.PotionCollect += 5;
       },
       1, 1},
      {"ExChangePotion one gem short changes nothing",
       [](UserData& u) { SetGems(u, 9); },
       [](AppData& d) { d.ExChangePotion(10, 5); },
       {},
       0,
       0},
      {"AddCoin at the counter's limit saturates",
       [](UserData& u) { u.CoinCollect = std::numeric_limits<std::int64_t>::max() - 1; },
       [](AppData& d) { d.AddCoin(50); },
       [](UserData& u) { u.CoinCollect = std::numeric_limits<std::int64_t>::max(); }, 1, 1},
  };
  for (const OperationCase& c : cases)
    CheckOperation(c);
}

// These flags are stored at once but expect zero events, since neither coins, gems nor potions
// change.
TEST(AppData, ProgressFlagsWriteWithoutTheEvent) {
  const OperationCase cases[] = {
      {"UseSaveLoad",
       {},
       [](AppData& d) { d.UseSaveLoad(); },
       [](UserData& u) { u.useSaveLoad = true; },
       1,
       0},
      {"SetTrueGuideSuggestUpgrade",
       {},
       [](AppData& d) { d.SetTrueGuideSuggestUpgrade(); },
       [](UserData& u) { u.guideSuggestUpgrade = true; },
       1,
       0},
      {"SetFinishTutorialConsumableAbility",
       {},
       [](AppData& d) { d.SetFinishTutorialConsumableAbility(); },
       [](UserData& u) { u.tutorialConsumableAbility = true; },
       1,
       0},
      {"TryLevel11WithoutDinamit", [](UserData& u) { u.numberOfTimesLevel11 = 2; },
       [](AppData& d) { d.TryLevel11WithoutDinamit(); },
       [](UserData& u) { u.numberOfTimesLevel11 = 3; }, 1, 0},
      {"SetChangeAudioVolume",
       {},
       [](AppData& d) { d.SetChangeAudioVolume(0.25f, 1.0f); },
       [](UserData& u) {
         u.soundMusic = 0.25f;
         u.soundEffect = 1.0f;
       },
       1,
       0},
      {"SetTutorialLevel 6 finishes the tutorial",
       {},
       [](AppData& d) { d.SetTutorialLevel(6); },
       [](UserData& u) {
         // Level 6 is the boundary: it stores the level and also sets finishTutorial, while level
         // 5 in the next row stores just the level.
         u.levelTutorial = 6;
         u.finishTutorial = true;
       },
       1,
       0},
      {"SetTutorialLevel 5 does not",
       {},
       [](AppData& d) { d.SetTutorialLevel(5); },
       [](UserData& u) { u.levelTutorial = 5; },
       1,
       0},
  };
  for (const OperationCase& c : cases)
    CheckOperation(c);
}

TEST(AppData, LoadsTheSavedRecordWhenItWakesAndSurvivesSceneLoads) {
  AppDataFixture f([](UserData& u) { u.CoinCollect = 777; });
  EXPECT_EQ(f.data->userData(), f.start);
  // The balance is derived as collected minus consumed, not stored as a field of its own.
  EXPECT_EQ(f.data->coin(), 777 - f.start.CoinConsume);

  // Loading another scene must leave the same object alive, so the singleton look-up has to return
  // the identical pointer, not an equal copy.
  f.world.LoadScene("MainUI", [](engine::World& w) { w.CreateObject("Home"); });
  AppData* found = SingletonBase<AppData>::Instance(f.world);
  EXPECT_EQ(found, f.data);
}

TEST(AppData, ShortOfGemsTheExchangeOpensTheMiniShopOfTheOpenInterface) {
  {
    AppDataFixture f([](UserData& u) { SetGems(u, 9); });
    auto& home = f.AddHome();
    auto& battle = f.AddBattle();
    f.data->ExChangePotion(10, 5);
    // With both interfaces present the battle's shop opens and the home's stays shut. The shop is
    // opened for gems, the currency that ran short.
    EXPECT_EQ(battle.miniShops, std::vector<TypeCurrency>{TypeCurrency::Gem});
    EXPECT_TRUE(home.miniShops.empty());
  }
  {
    AppDataFixture f([](UserData& u) { SetGems(u, 9); });
    auto& home = f.AddHome();
    f.data->ExChangePotion(10, 5);
    EXPECT_EQ(home.miniShops, std::vector<TypeCurrency>{TypeCurrency::Gem});
  }
  {
    AppDataFixture f([](UserData& u) { SetGems(u, 9); });
    f.data->ExChangePotion(10, 5);  // no interface: nothing to open, nothing breaks
    EXPECT_EQ(f.writes(), 0);
  }
}

TEST(AppData, AnExchangeReportsThePotionsAndTheLevelsWon) {
  AppDataFixture f([](UserData& u) {
    SetGems(u, 30);
    u.starLevels = {3, 2};
  });
  platform::FakeGameAnalytics analytics;
  // The clients are set statically and this one is a local object, so they are reset to null
  // before the test ends to avoid leaving a dangling pointer for later tests.
  AnalyticsManager::UseClients(&analytics, nullptr);
  f.data->ExChangePotion(40, 5);  // short: no event
  // The refused call took nothing, so 30 gems remain to pay 10. The event then carries 5 potions
  // and 2 levels won, matching the two starLevels entries.
  f.data->ExChangePotion(10, 5);
  AnalyticsManager::UseClients(nullptr, nullptr);
  EXPECT_EQ(analytics.events, (std::vector<platform::GameEvent>{
                                  platform::DesignEvent{"ExchangePotion:5:2", std::nullopt}}));
}

TEST(AppData, TutorialLevelTwoForcesTheOfferCheckOnlyAfterTheWrite) {
  AppDataFixture f;
  auto& home = f.AddHome();
  f.data->SetTutorialLevel(1);
  // Level 1 must not trigger the check, which shows that it belongs to level 2 and not to each
  // tutorial step.
  EXPECT_EQ(home.offerChecks, 0);
  f.data->SetTutorialLevel(2);
  EXPECT_EQ(home.offerChecks, 1);
  EXPECT_EQ(f.Saved().levelTutorial, 2);
}

TEST(AppData, UnsubscribedHandlersAreNoLongerCalled) {
  AppDataFixture f;
  int calls = 0;
  engine::Subscription s = f.data->SubscribeChangeResource([&] { ++calls; });
  f.data->AddCoin(1);
  f.data->UnSubscribeChangeResource(s);
  f.data->AddCoin(1);
  EXPECT_EQ(calls, 1);
  // The fixture's own count reaches 2, so the second AddCoin still raised the event and just the
  // removed handler missed it.
  EXPECT_EQ(f.events, 2);
}

TEST(AppData, LevelLookUpsReadTheTutorialFirstThenTheListOfTheMode) {
  AppDataFixture f;
  AppData& d = *f.data;
  // Name "0" finds the tutorial level even with the dungeon flag set, because the tutorial is
  // looked at before the mode's list.
  d.SetCurrentNameLevel("0", true);
  EXPECT_EQ(d.GetCurrentLevelData(), &d.levels().tuorialLevel);
  d.SetCurrentNameLevel("13", true);
  EXPECT_EQ(d.GetCurrentLevelData(), &d.levels().dungeons[0]);
  d.SetCurrentNameLevel("13", false);
  EXPECT_EQ(d.GetCurrentLevelData(), nullptr);
  // This look-up ignores the mode flag: "13" still finds the dungeon although the previous line
  // found no ordinary level of that name.
  EXPECT_EQ(d.GetCurrentDungeonData(), &d.levels().dungeons[0]);
  EXPECT_EQ(d.GetLevelDataByName("2", false), &d.levels().Levels[1]);
  EXPECT_EQ(d.GetLevelDataByName("2", true), nullptr);
  d.StartLevelTutorial();
  EXPECT_EQ(d.currentNameLevel(), "1");
  EXPECT_FALSE(d.isDungeon());

  EXPECT_EQ(d.GetTowerData(TowerType::Freez), nullptr);
  // Tower levels count from zero, so index 2 is the third sprite. Index 3 and index -1 fall
  // outside the list and give null.
  EXPECT_EQ(d.GetTowerLevelData(TowerType::Archer, 2)->sprite, "towers/archer_3");
  EXPECT_EQ(d.GetTowerLevelData(TowerType::Archer, 3), nullptr);
  EXPECT_EQ(d.GetTowerLevelData(TowerType::Archer, -1), nullptr);
  EXPECT_EQ(d.GetEnemyDataByType(EnemyType::Orc), nullptr);
}

}  // namespace
}  // namespace game
