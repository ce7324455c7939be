/*
 * Checks the step the payment components share: crediting a catalogue entry, recording it for
 * analytics and showing the result. The grant functions are called directly on the fixture's
 * world, with no store client involved. Results are read from the saved file, the recorded
 * interface calls and the sent business events.
 */
#include "game/services/purchase_grant.h"

#include <gtest/gtest.h>

#include "tests/game/services/store_fixture.h"

namespace game::testing {
namespace {

// Which interface exists when the grant happens.
enum class Where { Battle, Home, Neither };

TEST(PurchaseGrant, CreditsTheCatalogueEntryAndShowsItWhereThePlayerIs) {
  struct Case {
    const char* id;
    int gold;  // credited
    int gem;
    bool granted;
  };
  const Case cases[] = {
      {"both", 0, 7, true},  // a gem product and an offer pack: the gem product wins
      {"gold_2", 1000, 0, true}, {"offer_1", 1000, 50, true},
      {"no_ads", 0, 0, true},  // credits nothing, still recorded and shown
      {"unknown", 0, 0, false},
  };
  // Each product is granted in each place with both currencies, 5 * 3 * 2 = 30 combinations, and
  // each one gets its own fixture so that balances and events start fresh.
  for (const Case& c : cases) {
    for (const Where where : {Where::Battle, Where::Home, Where::Neither}) {
      for (const std::string_view currency : {kRialCurrency, kDollarCurrency}) {
        SCOPED_TRACE(::testing::Message()
                     << c.id << " " << static_cast<int>(where) << " " << currency);
        StoreFixture store;
        if (where == Where::Battle) store.AddBattle();
        if (where == Where::Home) store.AddHome();
        const std::int64_t gold = store.SavedGold();
        const std::int64_t gems = store.SavedGems();

        EXPECT_EQ(GrantCatalogueProduct(*store.world, currency, c.id), c.granted);

        EXPECT_EQ(store.SavedGold() - gold, c.gold);
        EXPECT_EQ(store.SavedGems() - gems, c.gem);
        // A refused id must leave no popup and no event; the balances were compared just above,
        // with both amounts zero.
        if (!c.granted) {
          EXPECT_TRUE(store.calls.empty());
          EXPECT_TRUE(store.Business().empty());
          continue;
        }
        // Recorded once, with the component's currency, wherever it shows.
        EXPECT_EQ(store.Business(),
                  std::vector<std::string>{std::string(c.id) + " " + std::string(currency)});
        const std::string shown = std::string(" success ") + c.id + " " + std::string(currency);
        switch (where) {
          case Where::Battle:
            EXPECT_EQ(store.calls, std::vector<std::string>{"battle" + shown});
            break;
          case Where::Home:
            EXPECT_EQ(store.calls, std::vector<std::string>{"home" + shown});
            break;
          case Where::Neither:
            EXPECT_TRUE(store.calls.empty());
            // With no interface to show it, the result is kept by the shop manager instead of
            // being lost.
            EXPECT_EQ(store.shop->deferredResults(), 1u);
            break;
        }
      }
    }
  }
}

TEST(PurchaseGrant, AnOfferPackIsOneWriteFollowedByTwoChangeEvents) {
  StoreFixture store;
  const UserData before = store.Saved();
  int events = 0;
  // Minus one means that no event has come yet and cannot be mistaken for a number of writes.
  int writesAtFirstEvent = -1;
  const int writesBefore = store.storage.replaceCount();
  engine::Subscription watch = store.data->SubscribeChangeResource([&] {
    // The reading is taken at the first event alone. A value of 1 shows that the single write was
    // finished before a listener heard of either resource.
    if (events++ == 0) writesAtFirstEvent = store.storage.replaceCount() - writesBefore;
  });
  GrantOfferPack(*store.world, kRialCurrency, *FindOfferPack(store.shop->ActiveMarket(), "offer_1"),
                 {"myket", "t-1"});
  EXPECT_EQ(events, 2);
  EXPECT_EQ(writesAtFirstEvent, 1);
  const UserData after = store.Saved();
  EXPECT_EQ(after.GemCollect - before.GemCollect, 50);
  EXPECT_EQ(after.CoinCollect - before.CoinCollect, 1000);
  EXPECT_EQ(after.creditedStorePurchases, std::vector<std::string>{"myket:t-1"});
}

TEST(PurchaseGrant, FailuresOpenTheBattlePopupElseTheHomeOneElseNothing) {
  StoreFixture store;
  ShowPurchaseFailure(*store.world);
  EXPECT_TRUE(store.calls.empty());
  store.AddHome();
  ShowPurchaseFailure(*store.world);
  // Home stays in place, so this also checks that battle comes first when both exist.
  store.AddBattle();
  ShowPurchaseFailure(*store.world);
  EXPECT_EQ(store.calls, (std::vector<std::string>{"home failure", "battle failure"}));
}

TEST(PurchaseGrant, StoreFieldsMustBeShortAndNotEmpty) {
  EXPECT_TRUE(IsUsableStoreField("t"));
  // The limit itself is still accepted; one character more is not.
  EXPECT_TRUE(IsUsableStoreField(std::string(kMaxStoreFieldLength, 'x')));
  EXPECT_FALSE(IsUsableStoreField(""));
  EXPECT_FALSE(IsUsableStoreField(std::string(kMaxStoreFieldLength + 1, 'x')));
}

}  // namespace
}  // namespace game::testing
