/*
 * Checks which offer packs a player sees over time, how purchases set the buyer class, and what is
 * reported to analytics. GetOfferPack is more than a query: when asked, it starts and ends offer
 * periods against the fake clock and writes the save, so the tests advance the clock and ask
 * again. A purchase is reported first, then updates the class and offer level and ends the running
 * period. The last test follows the sums CheckSinkSource keeps of what the next upgrades cost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/app_data.h"
#include "game/services/analytics_manager.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "platform/clock/ticks.h"
#include "tests/game/app_data_fixture.h"
#include "tests/game/progress_fixture.h"

namespace game {
namespace {

using testing::AddShop;
using testing::AppDataFixture;
using testing::Ids;
using testing::OfferMarket;
using testing::RecordingStoreAnalytics;
using Names = std::vector<std::string>;

// A data store with the offer catalogue served by the shop manager.
struct OfferFixture : AppDataFixture {
  // The base fixture builds the data store first; the catalogue and the shop manager are added
  // afterwards, so offers are read from them only when asked for.
  explicit OfferFixture(const std::function<void(UserData&)>& edit = {}) : AppDataFixture(edit) {
    config.markets.markets = {OfferMarket()};
    AddShop(*this);
  }
  std::vector<std::string> Offer() { return Ids(data->GetOfferPack()); }
  void Hours(std::int64_t hours) { clock.AdvanceHours(hours); }
};

// Puts a player beyond the starter and converter stages, so that the buyer class and offer level
// alone decide the packs. Offer level 1 shows the packs of the class's own stage, and level 2
// mixes in the next stage.
void ClassMatched(UserData& u, BuyerType buyer, int offerLevel) {
  u.levelTutorial = 6;
  u.BuyerType = buyer;
  u.offerPackLevel = offerLevel;
}

TEST(AppData, NoOffersBeforeTheSecondTutorialBlock) {
  OfferFixture f([](UserData& u) { u.levelTutorial = 1; });
  EXPECT_TRUE(f.data->GetOfferPack().empty());
  EXPECT_EQ(f.writes(), 0);
  // A start time of 0 means that asking too early has not begun an offer period.
  EXPECT_EQ(f.data->userData().startOfferPackTime, 0);
}

TEST(AppData, StarterThenConverterTimeline) {
  OfferFixture f([](UserData& u) {
    u.levelTutorial = 2;
    u.isCancelOfferPackPopup = true;
  });
  const std::int64_t start = f.clock.UtcNowTicks();
  // The first request starts the period: it stores the current time and clears the cancelled-popup
  // flag, so the popup state of an earlier offer does not carry over.
  EXPECT_EQ(f.Offer(), Names{"starter"});
  EXPECT_EQ(f.Saved().startOfferPackTime, start);
  EXPECT_FALSE(f.Saved().isCancelOfferPackPopup);
  f.Hours(47);
  EXPECT_EQ(f.Offer(), Names{"starter"});
  f.Hours(13);  // 60 h: the starter has ended, the converter waits a day
  EXPECT_TRUE(f.Offer().empty());
  f.Hours(11);  // 71 h
  EXPECT_TRUE(f.Offer().empty());
  // The steps add up to 47 + 13 + 11 + 2 = 73 hours. A starter of two days and a wait of one day
  // end at 72.
  f.Hours(2);  // 73 h
  EXPECT_EQ(f.Offer(), Names{"converter"});
  EXPECT_EQ(f.Saved().offerPackLevel, 1);
  // The converter's period begins when it is first asked for, at hour 73, not when its wait ran
  // out.
  EXPECT_EQ(f.Saved().startOfferPackTime, f.clock.UtcNowTicks());
  EXPECT_EQ(f.data->GetOfferPackType(), OfferPackType::Converter);
}

TEST(AppData, ClassMatchedOffersRunThenCoolDownOverAndOver) {
  // Small packs: 24 h on, 12 h off; a new period starts after the cool-down.
  OfferFixture f([](UserData& u) { ClassMatched(u, BuyerType::Fish, 1); });
  f.data->SetActiveCoolDownOfferPack();  // the current offer just ended
  std::vector<std::pair<int, bool>> shown;
  // Asking every hour matters, because a new period begins only at a request made after the
  // cool-down.
  for (int hour = 1; hour <= 80; ++hour) {
    f.Hours(1);
    shown.emplace_back(hour, !f.Offer().empty());
  }
  // Cooling until hour 12, a period of 24 h from hour 13, cooling 12 h, then again.
  for (const auto& [hour, on] : shown) {
    // A period is over at exactly 24 hours, but the cool-down still holds at exactly 12. The
    // period from hour 13 therefore ends at 37, cooling lasts through 49, and the next period runs
    // from 50 until 74.
    const bool expected = (hour >= 13 && hour < 37) || (hour >= 50 && hour < 74);
    EXPECT_EQ(on, expected) << "hour " << hour;
  }
}

TEST(AppData, ReturnOfferAfterSevenDaysAway) {
  OfferFixture f([](UserData& u) { ClassMatched(u, BuyerType::Dolphin, 1); });
  // With no earlier session to measure from, the first check only stores the session time.
  f.data->SetAndCheckReturnOfferPack();  // first start-up
  EXPECT_FALSE(f.Saved().activeReturnOfferPack);
  EXPECT_EQ(f.Saved().lastSessionTime, f.clock.UtcNowTicks());

  // Six days plus nine tenths of a day, as a tenth of a day is 8,640,000 milliseconds. This stays
  // just under the seven days needed.
  f.clock.AdvanceMilliseconds(6 * 86'400'000 + 9 * 8'640'000);  // 6.9 days
  f.data->SetAndCheckReturnOfferPack();
  EXPECT_FALSE(f.Saved().activeReturnOfferPack);
  f.clock.AdvanceMilliseconds(7 * 86'400'000);
  f.data->SetAndCheckReturnOfferPack();
  EXPECT_TRUE(f.Saved().activeReturnOfferPack);
  EXPECT_EQ(f.data->GetOfferPackType(), OfferPackType::Return);

  EXPECT_EQ(f.Offer(), Names{"return"});
  f.Hours(71);
  EXPECT_EQ(f.Offer(), Names{"return"});
  // At 72 hours the return offer is over. The same request drops its flag and opens the
  // class-matched period, with no cool-down between them.
  f.Hours(1);
  // The return offer ends and the class-matched period starts now.
  EXPECT_EQ(f.Offer(), (Names{"medium2", "medium1"}));
  EXPECT_FALSE(f.data->userData().activeReturnOfferPack);
}

// At offer level 2 a player gets the second pack of the own stage and the first collection of the
// next: Small with Medium for Fish, Medium with Big for Dolphin.
TEST(AppData, OfferLevelTwoPairsTheSecondPackWithTheNextStagesFirst) {
  {
    OfferFixture f([](UserData& u) { ClassMatched(u, BuyerType::Fish, 2); });
    EXPECT_EQ(f.Offer(), (Names{"small2", "medium1"}));
  }
  {
    // The catalogue lists medium2 before medium1, so the second Medium pack is medium1, whatever
    // its collection number suggests.
    OfferFixture f([](UserData& u) { ClassMatched(u, BuyerType::Dolphin, 2); });
    // The list order decides "second"; the next stage's pack must be of the first collection.
    EXPECT_EQ(f.Offer(), (Names{"medium1", "big1"}));
  }
}

TEST(AppData, ATypeWithoutPacksOffersNothing) {
  OfferFixture f([](UserData& u) { ClassMatched(u, BuyerType::Whale, 1); });
  // Removing the Big packs leaves the Whale class without any pack of its type.
  auto& packs = f.config.markets.markets[0].OfferPacks;
  std::erase_if(packs,
                [](const OfferPackData& p) { return p.OfferPackType == OfferPackType::Big; });
  EXPECT_TRUE(f.data->GetOfferPack().empty());
  // With no pack to take a duration from, ending the period must leave the save untouched.
  f.data->SetActiveCoolDownOfferPack();
  EXPECT_EQ(f.writes(), 0);

  // Without a shop manager there is no catalogue, so the result is empty even for a player who
  // would otherwise see the starter.
  AppDataFixture noShop([](UserData& u) { u.levelTutorial = 2; });
  EXPECT_TRUE(noShop.data->GetOfferPack().empty());
}

TEST(AppData, APackJustBoughtIsNotOfferedAgainInTheSameTick) {
  // A cool-down of zero is the edge case: no time has passed since the purchase, and an elapsed
  // time equal to the cool-down still counts as cooling.
  for (const float coolDown : {0.0f, 12.0f}) {
    SCOPED_TRACE(coolDown);
    OfferFixture f([](UserData& u) { ClassMatched(u, BuyerType::Whale, 1); });
    f.config.markets.markets[0].OfferPacks[6].CoolDown = coolDown;
    const std::vector<OfferPackData> offer = f.data->GetOfferPack();
    ASSERT_EQ(Ids(offer), Names{"big1"});
    f.data->SubmitPurchase("IRR", offer[0]);
    EXPECT_TRUE(f.data->GetOfferPack().empty());
  }
}

// The class depends on the position in the list of the product's own shop type: 0 and 1 give Fish,
// 2 and 3 Dolphin, 4 and 5 Whale. A product not found there, such as a gem id marked as gold,
// falls back to Fish.
TEST(AppData, BuyerClassFollowsTheProductsPosition) {
  struct Case {
    ProductData product;
    BuyerType expected;
  };
  using testing::Product;
  const Case cases[] = {
      {Product("gold0", ShopType::Golds), BuyerType::Fish},
      {Product("gold1", ShopType::Golds), BuyerType::Fish},
      {Product("gold2", ShopType::Golds), BuyerType::Dolphin},
      {Product("gem3", ShopType::Gems), BuyerType::Dolphin},
      {Product("gem4", ShopType::Gems), BuyerType::Whale},
      {Product("gold5", ShopType::Golds), BuyerType::Whale},
      {Product("gem5", ShopType::Golds), BuyerType::Fish},  // not in the gold list
      {Product("gold5", ShopType::RemoveAds), BuyerType::Fish},
  };
  OfferFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product.productId);
    EXPECT_EQ(f.data->GetBuyerType(c.product), c.expected);
  }
}

// Buying collection 2 of a stage moves the buyer up a class at level 1, while collection 1 keeps
// the class and raises the level to 2. Big has no higher class, so its collection 2 stays Whale.
// Starter, Converter and Return give Fish at level 1.
TEST(AppData, BuyerClassOfAnOfferPackSetsTheOfferLevel) {
  struct Case {
    OfferPackType type;
    int collection;
    BuyerType buyer;
    int level;
  };
  const Case cases[] = {
      {OfferPackType::Small, 2, BuyerType::Dolphin, 1},
      {OfferPackType::Small, 1, BuyerType::Fish, 2},
      {OfferPackType::Medium, 2, BuyerType::Whale, 1},
      {OfferPackType::Medium, 1, BuyerType::Dolphin, 2},
      {OfferPackType::Big, 2, BuyerType::Whale, 1},
      {OfferPackType::Starter, 1, BuyerType::Fish, 1},
      {OfferPackType::Converter, 2, BuyerType::Fish, 1},
      {OfferPackType::Return, 1, BuyerType::Fish, 1},
  };
  OfferFixture f;
  for (const Case& c : cases) {
    // Joins type and collection into one number, so a failing case can be told from the others of
    // its type.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.collection);
    // Despite its name, the call also stores the offer level, so it has to come before the check
    // of that level.
    EXPECT_EQ(f.data->GetBuyerTypeByOfferPack(c.type, c.collection), c.buyer);
    EXPECT_EQ(f.data->userData().offerPackLevel, c.level);
  }
}

TEST(AppData, ProductPurchasesNeverLowerTheClass) {
  OfferFixture f([](UserData& u) {
    ClassMatched(u, BuyerType::Fish, 2);
    u.isCancelOfferPackPopup = true;
  });
  // The third gold product ranks as Dolphin, above the current Fish, so the class rises and the
  // offer level restarts at 1.
  f.data->SubmitPurchase("IRR", testing::Product("gold2", ShopType::Golds));
  EXPECT_EQ(f.Saved().BuyerType, BuyerType::Dolphin);
  EXPECT_EQ(f.Saved().offerPackLevel, 1);
  EXPECT_TRUE(f.Saved().isCancelOfferPackPopup) << "cleared only for a first purchase";
  const int writes = f.writes();
  // The first gold product ranks only as Fish. The higher class stays, and since nothing changed
  // the save is not written.
  f.data->SubmitPurchase("IRR", testing::Product("gold0", ShopType::Golds));
  EXPECT_EQ(f.data->userData().BuyerType, BuyerType::Dolphin);
  EXPECT_EQ(f.writes(), writes);

  // This player has no class yet, so even the lowest product sets one, and the popup flag is
  // cleared.
  OfferFixture first([](UserData& u) { u.isCancelOfferPackPopup = true; });
  first.data->SubmitPurchase("IRR", testing::Product("gem0", ShopType::Gems));
  EXPECT_EQ(first.Saved().BuyerType, BuyerType::Fish);
  EXPECT_FALSE(first.Saved().isCancelOfferPackPopup);
}

TEST(AppData, OfferPackPurchaseReportsThenEndsThePeriodOfTheEarlierClass) {
  OfferFixture f([](UserData& u) { ClassMatched(u, BuyerType::Fish, 1); });
  RecordingStoreAnalytics analytics(f);
  OfferPackData small2 = f.config.markets.markets[0].OfferPacks[3];
  f.data->SubmitPurchase("USD", small2);

  // The business event comes before the purchase event, and the write count noted at each call is
  // still zero.
  EXPECT_EQ(analytics.calls, (Names{"business USD 250 OfferPack small2", "Purchase:small2:0"}));
  EXPECT_EQ(analytics.writesAtCall, (std::vector<int>{0, 0})) << "reported before any write";
  // The saved start lies 24 hours back, which makes the period look fully used, so the cool-down
  // begins at the moment of purchase. Had the new class been applied first, the length of a Medium
  // period would have been used instead.
  const UserData saved = f.Saved();
  EXPECT_EQ(saved.BuyerType, BuyerType::Dolphin);
  EXPECT_EQ(saved.offerPackLevel, 1);
  // The period that ended is the Fish stage's (Small, 24 h), not the Dolphin stage's.
  EXPECT_EQ(saved.startOfferPackTime, f.clock.UtcNowTicks() - 24 * platform::kTicksPerHour);

  // A first purchase of the starter pack: the converter period (24 h) ends.
  OfferFixture starter([](UserData& u) {
    u.levelTutorial = 2;
    u.isCancelOfferPackPopup = true;
  });
  starter.data->SubmitPurchase("IRR", starter.config.markets.markets[0].OfferPacks[0]);
  EXPECT_EQ(starter.Saved().BuyerType, BuyerType::Fish);
  EXPECT_EQ(starter.Saved().offerPackLevel, 1);
  EXPECT_FALSE(starter.Saved().isCancelOfferPackPopup);
  EXPECT_EQ(starter.Saved().startOfferPackTime,
            starter.clock.UtcNowTicks() - 24 * platform::kTicksPerHour);
}

TEST(AppData, PurchasesReachAnalyticsInRoundedCents) {
  platform::FakeGameAnalytics gameEvents;
  platform::FakeAppAnalytics appEvents;
  // The clients are shared by all of AnalyticsManager, not held by the fixture, and point at local
  // fakes.
  AnalyticsManager::UseClients(&gameEvents, &appEvents);
  OfferFixture f([](UserData& u) { u.starLevels = {3, 3, 3}; });
  // As a float, 1.05 is stored slightly below its written value, so cutting off the fraction of
  // the cents could give 104. Rounding gives 105. The IRR price below is passed on without being
  // multiplied by 100.
  f.data->SubmitPurchase("USD", testing::Product("gem1", ShopType::Gems, 1.05f));
  f.data->SubmitPurchase("IRR", testing::Product("gem1", ShopType::Gems, 150000.0f));
  // The clients are detached before the ASSERT, which can leave the test early and destroy the
  // fakes.
  AnalyticsManager::UseClients(nullptr, nullptr);
  // Each purchase sends a business event and then a design event, so the business events sit at 0
  // and 2.
  ASSERT_EQ(gameEvents.events.size(), 4u);
  EXPECT_EQ(std::get<platform::BusinessEvent>(gameEvents.events[0]),
            (platform::BusinessEvent{"USD", 105, "Gems", "gem1", "shop"}));
  EXPECT_EQ(std::get<platform::BusinessEvent>(gameEvents.events[2]),
            (platform::BusinessEvent{"IRR", 150000, "Gems", "gem1", "shop"}));
  EXPECT_EQ(std::get<platform::DesignEvent>(gameEvents.events[1]).eventId, "Purchase:gem1:3");
}

TEST(AppData, SinkSourceIsSummedOnceAndLoweredByUpgrades) {
  // Next steps: Archer level 0 damage 100 gold and fire rate 150 gold, level 1 damage 400
  // gold; Dinamit damage 60 gold, taken twice.
  AppDataFixture f([](UserData& u) {
    u.takenAbilities = {AbilityType::Dinamit, AbilityType::Dinamit};
    // The need is 100 + 150 + 400 + 2 * 60 = 770 gold, and the balance is set to exactly that. An
    // equal balance is no shortage.
    u.CoinCollect = u.CoinConsume + 770;
    u.GemCollect = u.GemConsume;
  });
  EXPECT_FALSE(f.data->CheckSinkSource());
  EXPECT_EQ(f.data->totalNeedGold(), 770.0);
  EXPECT_EQ(f.data->totalNeedGem(), 0.0);

  f.data->UpgradeTower(TowerType::Archer, TypeUpgrade::Damage, 0, 1, TypeCurrency::Gold, 100,
                       10.0f);
  // A re-sum would now count the 20-gem step of that line and report a shortage.
  EXPECT_FALSE(f.data->CheckSinkSource());
  // The upgrade took 100 gold from the balance and the same amount from the stored need, so both
  // stand at 670.
  EXPECT_EQ(f.data->totalNeedGold(), 670.0);
  EXPECT_EQ(f.data->totalNeedGem(), 0.0);
  // One coin less leaves 669 against a need of 670, the smallest possible shortage.
  f.data->AddCoin(-1);
  EXPECT_TRUE(f.data->CheckSinkSource());
}

}  // namespace
}  // namespace game
