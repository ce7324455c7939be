/*
 * Takes the Myket component through its purchase protocol with a scripted billing client. A
 * reported purchase is first written to the player file as pending, then the store is asked to
 * consume it, and the credit follows the consume confirmation. Tests raise these events by hand,
 * repeat them, spoil them or put a Restart between them. What survives a restart is the pending
 * and credited records, which the component compares with the inventory the store returns.
 */
#include "game/services/myket_payment.h"

#include <gtest/gtest.h>

#include "game/services/purchase_grant.h"
#include "game/services/store_keys.h"
#include "tests/game/services/store_fixture.h"

namespace game::testing {
namespace {

using platform::MyketPurchase;
using platform::MyketPurchaseState;

// A purchase as the client would report it; the token, not the product id, is what the pending and
// credited records tell purchases apart by.
MyketPurchase Bought(std::string id, std::string token,
                     MyketPurchaseState state = MyketPurchaseState::Purchased) {
  return {std::move(id), std::move(token), "order-" + token, state};
}

TEST(MyketPayment, StartsAtCreationAndAsksForTheInventoryInGoldGemOfferOrder) {
  StoreFixture store;
  platform::FakeMyketBilling& myket = store.stores->myket;
  // No start call is made here: creating the component in the fixture's scene is enough.
  EXPECT_EQ(myket.initKeys, std::vector<std::string>{std::string(MyketPublicKey())});
  EXPECT_EQ(myket.listenerCount(), 1u);
  // Already true before the inventory has been asked for, unlike with Google Play, where the test
  // raises the fetched products first.
  EXPECT_TRUE(store.shop->IsFetchProduct());
  EXPECT_TRUE(myket.inventoryQueries.empty());
  myket.SupportBilling();
  ASSERT_EQ(myket.inventoryQueries.size(), 1u);
  // "both" is asked for twice, once as a gem product and once as an offer pack.
  EXPECT_EQ(myket.inventoryQueries[0],
            (std::vector<std::string>{"gold_1", "gold_2", "gold_3", "gold_4", "no_ads", "gem_1",
                                      "gem_2", "gem_3", "gem_4", "both", "offer_1", "both"}));
  // The handlers go with the component.
  store.world.reset();
  EXPECT_EQ(myket.listenerCount(), 0u);
}

TEST(MyketPayment, APurchaseIsWrittenPendingConsumedAndCreditedOnceOnTheConsume) {
  StoreFixture store;
  store.AddHome();
  platform::FakeMyketBilling& myket = store.stores->myket;
  const std::int64_t gems = store.SavedGems();
  store.shop->PurchaseProduct("gem_2");
  EXPECT_EQ(myket.purchaseRequests, std::vector<std::string>{"gem_2"});

  myket.SucceedPurchase(Bought("gem_2", "t1"));
  // Pending on disk before the store is asked to consume; nothing credited yet.
  EXPECT_EQ(store.Saved().pendingStorePurchases,
            (std::vector<PendingStorePurchase>{{"myket", "t1", "gem_2"}}));
  EXPECT_EQ(myket.consumeRequests, std::vector<std::string>{"gem_2"});
  EXPECT_EQ(store.SavedGems(), gems);
  EXPECT_TRUE(store.calls.empty());
  // The same report again asks for nothing more.
  myket.SucceedPurchase(Bought("gem_2", "t1"));
  EXPECT_EQ(myket.consumeRequests.size(), 1u);

  myket.ConfirmConsume(Bought("gem_2", "t1"));
  // gem_2 is worth 50 * 2 = 100 gems.
  EXPECT_EQ(store.SavedGems() - gems, 100);
  EXPECT_EQ(store.calls, std::vector<std::string>{"home success gem_2 IRR"});
  const UserData saved = store.Saved();
  // The credit moves the purchase from the pending list to the credited one, where the store name
  // is put before the token. With the pending entry gone, a repeated confirmation has nothing to
  // match.
  EXPECT_TRUE(saved.pendingStorePurchases.empty());
  EXPECT_EQ(saved.creditedStorePurchases, std::vector<std::string>{"myket:t1"});

  // A repeated confirmation credits nothing.
  myket.ConfirmConsume(Bought("gem_2", "t1"));
  EXPECT_EQ(store.SavedGems() - gems, 100);
  EXPECT_EQ(store.calls.size(), 1u);
}

TEST(MyketPayment, AtTheNextStartOwnedPurchasesAreConsumedAndCreditedAndConsumedOnesCredited) {
  StoreFixture store;
  platform::FakeMyketBilling* myket = &store.stores->myket;
  // Last run: gem_1 paid, pending written, the game stopped before the consume; gold_1 paid and
  // consumed at the store, the game stopped before the credit.
  myket->SucceedPurchase(Bought("gem_1", "a"));
  // Neither purchase gets its consume confirmation, so the file holds two pending records that
  // look alike. The inventory of the next launch is what tells them apart.
  myket->SucceedPurchase(Bought("gold_1", "b"));
  const std::int64_t gems = store.SavedGems();
  const std::int64_t gold = store.SavedGold();

  store.Restart();
  // Restart destroyed the client the pointer referred to.
  myket = &store.stores->myket;
  myket->SupportBilling();
  // Token "a" is still owned, so its consume is asked for again. Token "b" is pending but absent
  // from the inventory, which means the store has consumed it, so it is credited straight away.
  myket->ReturnInventory({Bought("gem_1", "a")});
  // The consumed one is credited now, while no interface exists: its popup waits for the home.
  EXPECT_EQ(store.SavedGold() - gold, 500);
  EXPECT_EQ(store.shop->deferredResults(), 1u);
  EXPECT_EQ(store.Business(), std::vector<std::string>{"gold_1 IRR"});
  EXPECT_EQ(myket->consumeRequests, std::vector<std::string>{"gem_1"});
  myket->ConfirmConsume(Bought("gem_1", "a"));
  EXPECT_EQ(store.SavedGems() - gems, 50);
  EXPECT_TRUE(store.Saved().pendingStorePurchases.empty());

  // And never again.
  store.Restart();
  store.stores->myket.SupportBilling();
  // With nothing pending, an empty inventory gives no reason to credit.
  store.stores->myket.ReturnInventory({});
  EXPECT_EQ(store.SavedGems() - gems, 50);
  EXPECT_EQ(store.SavedGold() - gold, 500);
  EXPECT_TRUE(store.stores->myket.consumeRequests.empty());
}

TEST(MyketPayment, AReversedPendingPurchaseIsNeverCredited) {
  for (const MyketPurchaseState state :
       {MyketPurchaseState::Refunded, MyketPurchaseState::Cancelled}) {
    StoreFixture store;
    store.stores->myket.SucceedPurchase(Bought("gem_1", "a"));
    const std::int64_t gems = store.SavedGems();
    store.Restart();
    store.stores->myket.SupportBilling();
    // A pending purchase missing from the inventory would be credited as consumed, so one listed
    // as refunded or cancelled has to be told apart from a missing one.
    store.stores->myket.ReturnInventory({Bought("gem_1", "a", state)});
    EXPECT_EQ(store.SavedGems(), gems);
    // The record must go as well: if it stayed, a later inventory without this purchase would turn
    // it into a credit.
    EXPECT_TRUE(store.Saved().pendingStorePurchases.empty());
    EXPECT_TRUE(store.stores->myket.consumeRequests.empty());
  }
}

TEST(MyketPayment, ReportsItCannotMatchGrantNothing) {
  // One character over the limit, the shortest length that is refused.
  const std::string longToken(kMaxStoreFieldLength + 1, 't');
  struct Case {
    const char* name;
    std::function<void(platform::FakeMyketBilling&)> script;
  };
  // The scripts end with a consume confirmation, so a pending record written by mistake would turn
  // into a visible credit.
  const Case cases[] = {
      {"a consume never asked for", [](auto& m) { m.ConfirmConsume(Bought("gem_1", "forged")); }},
      {"a consume of another product than the one pending",
       [](auto& m) {
         m.SucceedPurchase(Bought("gem_1", "a"));
         // The token is the pending one, but the product differs: accepting it would pay 200 gems
         // for a purchase of 50.
         m.ConfirmConsume(Bought("gem_4", "a"));
       }},
      {"a purchase report in another state",
       [](auto& m) {
         m.SucceedPurchase(Bought("gem_1", "a", MyketPurchaseState::Refunded));
         m.ConfirmConsume(Bought("gem_1", "a"));
       }},
      {"an inventory entry in another state",
       [](auto& m) {
         m.SupportBilling();
         m.ReturnInventory({Bought("gem_1", "a", MyketPurchaseState::Cancelled)});
         m.ConfirmConsume(Bought("gem_1", "a"));
       }},
      {"an unknown product",
       [](auto& m) {
         m.SucceedPurchase(Bought("mystery", "a"));
         m.ConfirmConsume(Bought("mystery", "a"));
       }},
      {"an empty token",
       [](auto& m) {
         m.SucceedPurchase(Bought("gem_1", ""));
         m.ConfirmConsume(Bought("gem_1", ""));
       }},
      {"an oversized token",
       [&](auto& m) {
         m.SucceedPurchase(Bought("gem_1", longToken));
         m.ConfirmConsume(Bought("gem_1", longToken));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each case, because the cases reuse the token "a".
    StoreFixture store;
    store.AddHome();
    const std::int64_t gems = store.SavedGems();
    c.script(store.stores->myket);
    EXPECT_EQ(store.SavedGems(), gems);
    EXPECT_TRUE(store.calls.empty());
  }
  // The unknown product stays owned at the store: never consumed, logged.
  StoreFixture store;
  // A distinctive token: the log is searched by substring, and a short one such as "a" would turn
  // up in ordinary lines.
  store.stores->myket.SucceedPurchase(Bought("mystery", "token-7f3e"));
  EXPECT_TRUE(store.stores->myket.consumeRequests.empty());
  EXPECT_TRUE(store.Logged("mystery is not in the catalogue"));
  // Tokens are never logged.
  EXPECT_FALSE(store.Logged("token-7f3e"));
}

TEST(MyketPayment, AFailedPurchaseOpensTheFailurePopup) {
  StoreFixture store;
  store.AddHome();
  store.stores->myket.FailPurchase("user cancelled");
  store.AddBattle();
  // The home interface is still there; the battle one takes precedence.
  store.stores->myket.FailPurchase("no money");
  EXPECT_EQ(store.calls, (std::vector<std::string>{"home failure", "battle failure"}));
}

TEST(MyketPayment, APurchaseThatCannotBeRecordedStaysOwned) {
  StoreFixture store;
  // Set after the fixture has saved its player, so the pending record is the write that fails.
  store.storage.FailAllWrites(true);
  store.stores->myket.SucceedPurchase(Bought("gem_1", "a"));
  // Without a record on disk the consume must not be asked for: a stop between consume and credit
  // would leave nothing to credit from.
  EXPECT_TRUE(store.stores->myket.consumeRequests.empty());
  // The copy in memory drops the entry too and so agrees with the file.
  EXPECT_TRUE(store.data->userData().pendingStorePurchases.empty());
}

}  // namespace
}  // namespace game::testing
