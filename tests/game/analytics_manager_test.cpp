/*
 * Checks which events AnalyticsManager sends to its two clients, using fakes that record what they
 * receive. The manager is driven through static calls, so the fixture installs its fakes before a
 * test and detaches them afterwards. Game events go out whether or not the start-up has run, while
 * the app event of a purchase needs Inilialize and then a successful dependency check, which the
 * tests finish by hand. The last two tests do without the fixture and cover absent clients and the
 * rounding of prices.
 */
#include "game/services/analytics_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"

namespace game {
namespace {

using platform::AdAction;
using platform::AdEvent;
using platform::AdType;
using platform::AppEvent;
using platform::BusinessEvent;
using platform::DependencyStatus;
using platform::DesignEvent;
using platform::GameEvent;
using platform::ProgressionEvent;
using platform::ProgressionStatus;

// The manager and the log keep their state outside the test object, so whatever SetUp installs has
// to be undone in TearDown; otherwise it would leak into the next test and point at destroyed
// members.
class AnalyticsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures `this` and writes to `logs`, so it must not outlive the fixture. The sink
    // it replaces is kept for TearDown to put back.
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      logs.push_back({level, std::string(line)});
    });
    AnalyticsManager::UseClients(&gameEvents, &appEvents);
  }
  void TearDown() override {
    AnalyticsManager::UseClients(nullptr, nullptr);
    engine::Log::SetSink(previousSink_);
  }

  // `type` is the name of the shop type and travels as item_name: a ShopType::Gems purchase of
  // "g1" gives item_id "g1" and item_name "Gems".
  static AppEvent PurchaseAppEvent(std::string id, std::string type, std::string currency,
                                   std::int64_t value, std::int64_t level) {
    return {"purchase",
            {{"item_id", id},
             {"item_name", type},
             {"currency", currency},
             {"value", value},
             {"level", level}}};
  }

  struct LogLine {
    engine::LogLevel level;
    std::string text;
  };

  platform::FakeGameAnalytics gameEvents;
  platform::FakeAppAnalytics appEvents;
  std::vector<LogLine> logs;

 private:
  engine::Log::Sink previousSink_;
};

AdEvent Ad(AdAction action, std::string placement) {
  return {action, AdType::RewardedVideo, "Adivery", std::move(placement)};
}

TEST_F(AnalyticsManagerTest, EachCallSendsItsExactEvents) {
  struct Case {
    std::string name;
    std::function<void()> call;
    std::vector<GameEvent> events;
  };
  // A row holds one or more calls and the full list of game events they must produce. Ids are
  // compared as exact text, so a change of spelling or of the order of the parts fails here.
  const std::vector<Case> cases = {
      {"level start",
       [] { AnalyticsManager::LevelStart("5"); },
       {ProgressionEvent{ProgressionStatus::Start, "Season1", "level_5", std::nullopt}}},
      {"win with two stars",
       [] { AnalyticsManager::LevelComplete("5", 2); },
       {ProgressionEvent{ProgressionStatus::Complete, "Season1", "level_5", 2}}},
      {"loss of the tutorial level",
       [] { AnalyticsManager::LevelFail("0"); },
       {ProgressionEvent{ProgressionStatus::Fail, "Season1", "level_0", std::nullopt}}},
      {"restart",
       [] { AnalyticsManager::LevelRestart("12"); },
       {DesignEvent{"game:level_restart:level_12", std::nullopt}}},
      {"reward screen ad, rewarded",
       [] {
         AnalyticsManager::StartAdWinLose();
         AnalyticsManager::GetRewardAdWinLose();
       },
       {Ad(AdAction::Show, "WinLoseScreen"), Ad(AdAction::RewardReceived, "WinLoseScreen")}},
      {"pause popup ad, rewarded",
       [] {
         AnalyticsManager::StartAdLoadWave();
         AnalyticsManager::GetRewardAdLoadWave();
       },
       {Ad(AdAction::Show, "LoadWave"), Ad(AdAction::RewardReceived, "LoadWave")}},
      {"ad asked for with none ready",
       [] { AnalyticsManager::StartAdWinLose(); },
       {Ad(AdAction::Show, "WinLoseScreen")}},
      {"myket gem purchase",
       [] { AnalyticsManager::Purchase("IRR", ShopType::Gems, "g1", 150000, 12); },
       {BusinessEvent{"IRR", 150000, "Gems", "g1", "shop"},
        DesignEvent{"Purchase:g1:12", std::nullopt}}},
      {"offer pack purchase",
       [] { AnalyticsManager::Purchase("USD", ShopType::OfferPack, "starter", 250, 0); },
       {BusinessEvent{"USD", 250, "OfferPack", "starter", "shop"},
        DesignEvent{"Purchase:starter:0", std::nullopt}}},
      {"rating",
       [] { AnalyticsManager::SendRating(5); },
       {DesignEvent{"game:rating", 5.0}, DesignEvent{"game:rating:5", std::nullopt}}},
      {"dungeon milestone",
       [] { AnalyticsManager::SendMilestoneDungeon("13", 20); },
       {DesignEvent{"Dungeon:13:20", std::nullopt}}},
      {"dungeon refill",
       [] { AnalyticsManager::ReFillDungeonTicket("14", 3, 40); },
       {DesignEvent{"ReFillDungeon:14:3:40", std::nullopt}}},
      {"shrinker in wave index 3 of level 7",
       [] { AnalyticsManager::UseConsumableAbility("7", 3, ConsumableAbilityType::Shirinker); },
       {DesignEvent{"ConsumableAbility:Shirinker:7:3", std::nullopt}}},
      {"turret boost",
       [] { AnalyticsManager::UseConsumableAbility("2", 0, ConsumableAbilityType::BoostTurret); },
       {DesignEvent{"ConsumableAbility:BoostTurret:2:0", std::nullopt}}},
      {"money boost",
       [] { AnalyticsManager::UseConsumableAbility("13", 11, ConsumableAbilityType::BoostMoney); },
       {DesignEvent{"ConsumableAbility:BoostMoney:13:11", std::nullopt}}},
      {"potion exchange",
       [] { AnalyticsManager::ExchangePotion(5, 9); },
       {DesignEvent{"ExchangePotion:5:9", std::nullopt}}},
      {"revive",
       [] { AnalyticsManager::Revive("4", 50); },
       {DesignEvent{"Reive:4:50", std::nullopt}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one fixture, so the events of the previous row are dropped first.
    gameEvents.events.clear();
    c.call();
    // Comparing whole vectors also checks the number and order of events, for example the business
    // event of a purchase before its design event.
    EXPECT_EQ(gameEvents.events, c.events);
  }
  // Two rows make purchases, yet no app event appears because this test never calls Inilialize.
  EXPECT_TRUE(appEvents.events.empty());
}

TEST_F(AnalyticsManagerTest, InilializeStartsBothClients) {
  AnalyticsManager::LevelStart("1");
  AnalyticsManager::Inilialize();
  EXPECT_EQ(gameEvents.initializeCount, 1);
  // An event sent before the start-up still reached the game-events client.
  EXPECT_EQ(gameEvents.eventsBeforeInitialize, 1);
  // The check has been started but not completed, so the app-events side is not ready yet.
  EXPECT_EQ(appEvents.checksStarted, 1);
  EXPECT_FALSE(AnalyticsManager::isAppEventsReady());
}

// Makes the same purchase in three states: before the start-up, while the check runs, and after it
// succeeds. Just the third one reaches the app-events client, and the dropped ones are not sent
// later.
TEST_F(AnalyticsManagerTest, PurchaseAppEventOnlyAfterASuccessfulCheck) {
  AnalyticsManager::Purchase("IRR", ShopType::Gems, "g1", 150000, 12);
  EXPECT_TRUE(appEvents.events.empty()) << "dropped before the start-up";

  AnalyticsManager::Inilialize();
  AnalyticsManager::Purchase("IRR", ShopType::Gems, "g1", 150000, 12);
  EXPECT_TRUE(appEvents.events.empty()) << "dropped while the check runs";

  // The fake holds the check open until this call, which lets the test look at the state in
  // between.
  appEvents.CompleteDependencyCheck(DependencyStatus::Available);
  EXPECT_TRUE(AnalyticsManager::isAppEventsReady());
  EXPECT_EQ(appEvents.collectionEnabled, true);
  AnalyticsManager::Purchase("IRR", ShopType::Gems, "g1", 150000, 12);
  EXPECT_EQ(appEvents.events,
            std::vector<AppEvent>{PurchaseAppEvent("g1", "Gems", "IRR", 150000, 12)});
  // The dropped purchases still sent their game events: three business and three design.
  EXPECT_EQ(gameEvents.events.size(), 6u);
  // Stops the test here if nothing was logged, because back() on an empty vector is undefined.
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back().level, engine::LogLevel::Info);
}

TEST_F(AnalyticsManagerTest, FailedCheckDropsAppEventsForTheRun) {
  AnalyticsManager::Inilialize();
  appEvents.CompleteDependencyCheck(DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(AnalyticsManager::isAppEventsReady());
  // An empty optional means collection was never switched either way, which differs from being set
  // to false.
  EXPECT_FALSE(appEvents.collectionEnabled.has_value());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].level, engine::LogLevel::Error);
  EXPECT_NE(logs[0].text.find("UnavailableMissing"), std::string::npos);

  AnalyticsManager::Purchase("USD", ShopType::Golds, "gold_1", 199, 3);
  EXPECT_TRUE(appEvents.events.empty());
  // The failed check affects app events alone; the game events of the purchase still go out.
  EXPECT_EQ(gameEvents.events,
            (std::vector<GameEvent>{BusinessEvent{"USD", 199, "Golds", "gold_1", "shop"},
                                    DesignEvent{"Purchase:gold_1:3", std::nullopt}}));
}

// A check started on one pair of clients may finish after another pair was installed. Its result
// must not mark the new pair as ready.
TEST_F(AnalyticsManagerTest, CheckOfEarlierClientsIsIgnored) {
  AnalyticsManager::Inilialize();
  platform::FakeGameAnalytics otherGame;
  platform::FakeAppAnalytics otherApp;
  AnalyticsManager::UseClients(&otherGame, &otherApp);
  // Completes the check on the first fake, which the manager no longer uses.
  appEvents.CompleteDependencyCheck(DependencyStatus::Available);
  EXPECT_FALSE(AnalyticsManager::isAppEventsReady());
  // The other fakes are locals that die at the end of this body, before TearDown runs, so the
  // manager is pointed away from them here.
  AnalyticsManager::UseClients(&gameEvents, &appEvents);
}

// Uses plain TEST, so no fakes are installed. The calls have to return normally with null clients,
// and the manager stays not ready even after Inilialize.
TEST(AnalyticsManager, WithoutClientsEventsAreDropped) {
  AnalyticsManager::UseClients(nullptr, nullptr);
  AnalyticsManager::Inilialize();
  AnalyticsManager::LevelStart("1");
  AnalyticsManager::Purchase("IRR", ShopType::Gems, "g1", 1, 1);
  EXPECT_FALSE(AnalyticsManager::isAppEventsReady());
}

// USD prices become cents and other codes keep whole units. 1.05f is stored slightly below 1.05,
// so cutting off the fraction could give 104, where rounding gives 105. Halves round up, as "usd"
// 2.5 gives 3. Results outside the range of int stop at its limits: 3.0e8 dollars would be
// 30,000,000,000 cents and gives 2147483647.
TEST(AnalyticsManager, PurchaseAmountRoundsToTheNearestUnit) {
  struct Case {
    std::string currency;
    float price;
    int amount;
  };
  const std::vector<Case> cases = {
      {"USD", 2.5f, 250},
      {"USD", 1.05f, 105},
      {"USD", 0.29f, 29},
      {"USD", 4.99f, 499},
      {"IRR", 150000.0f, 150000},
      {"IRR", 0.6f, 1},
      {"usd", 2.5f, 3},  // the code is compared exactly, as the stores send it
      {"USD", 3.0e8f, 2147483647},
      {"IRR", -3.0e9f, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currency + " " + std::to_string(c.price));
    EXPECT_EQ(AnalyticsManager::PurchaseAmount(c.currency, c.price), c.amount);
  }
}

}  // namespace
}  // namespace game
