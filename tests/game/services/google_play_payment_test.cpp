/*
 * Scripts a Google Play store by hand and checks what reaches the saved player data, the
 * preferences and the log. Each test boots a StoreFixture, connects it with Start and raises
 * orders as pending or as fetched. An order is credited and confirmed when the fake validator
 * vouches for its receipt with the same product and transaction id. Receipts are registered in the
 * current fake store, which Restart replaces, so an order has to be built again after a restart.
 */
#include "game/services/google_play_payment.h"

#include <gtest/gtest.h>

#include "game/services/store_keys.h"
#include "tests/game/services/store_fixture.h"

namespace game::testing {
namespace {

using platform::GooglePlayOrder;
using platform::GooglePlayReceipt;

// An order of `products` with transaction `id` whose receipt "R-<id>" the validator vouches
// for with `vouched` (by default the order's own products and id).
GooglePlayOrder Order(StoreFixture& store, std::string id, std::vector<std::string> products,
                      std::vector<GooglePlayReceipt> vouched = {}) {
  // Built while `id` is still whole: the return statement moves it away.
  const std::string receipt = "R-" + id;
  // An empty list stands for the default, one receipt per product: GPA.4 with gold_1 and offer_1
  // gives {gold_1, GPA.4} and {offer_1, GPA.4}. A caller therefore cannot ask for a validator
  // answer without receipts through this parameter and has to overwrite the map entry afterwards.
  if (vouched.empty()) {
    for (const std::string& product : products)
      vouched.push_back({product, id});
  }
  store.stores->googlePlay.validReceipts[receipt] = vouched;
  return {std::move(id), receipt, std::move(products)};
}

// Started and connected.
void Start(StoreFixture& store) {
  // Before this pair has run, PurchaseProduct has no store to go to and logs that instead, as the
  // last test here checks.
  store.googlePlay->Init();
  store.stores->googlePlay.RaiseConnected();
}

TEST(GooglePlayPayment, ConnectsFetchesAndReportsTheProducts) {
  StoreFixture store;
  Start(store);
  auto& google = store.stores->googlePlay;
  // The whole vector is compared, so a second validator request during the start would fail here
  // too.
  EXPECT_EQ(google.validatorRequests,
            (std::vector<std::pair<std::string, std::string>>{
                {std::string(GooglePlayKeyData()), store.device.PackageId()}}));
  EXPECT_TRUE(store.Logged("[IAP] Google Play receipt validator initialized."));
  ASSERT_EQ(google.calls().productFetches.size(), 1u);
  std::vector<std::string> ids;
  for (const auto& definition : google.calls().productFetches[0])
    ids.push_back(definition.id);
  // Gems come first, then gold, then offers. "both" appears twice because the catalogue has it as
  // a gem product and as an offer pack, and the request does not merge the two.
  EXPECT_EQ(
      ids, (std::vector<std::string>{"gem_1", "gem_2", "gem_3", "gem_4", "both", "gold_1", "gold_2",
                                     "gold_3", "gold_4", "no_ads", "offer_1", "both"}));
  EXPECT_EQ(google.calls().purchaseFetches, 1);
  // A listener may leave this callback unset, so it is tested before the call. The answer prices
  // gem_1 and nothing else, which leaves gem_2 as the example of a product without a price.
  google.Raise([](const platform::GooglePlayStoreListener& l) {
    if (l.onProductsFetched) l.onProductsFetched({{"gem_1", "$0.99", 0.99}});
  });
  EXPECT_TRUE(store.googlePlay->IsFetchProduct());
  EXPECT_EQ(store.googlePlay->GetPrice("gem_1"), "$0.99");
  EXPECT_EQ(store.googlePlay->GetPrice("gem_2"), std::nullopt);
  // At 50 percent off, 0.99 is half the original price: 0.99 / 0.5 = 1.98.
  EXPECT_DOUBLE_EQ(store.googlePlay->GetOriginalPrice("gem_1", 50.0f), 1.98);
  // At 100 percent the same division would be by zero; the current price comes back unchanged.
  EXPECT_DOUBLE_EQ(store.googlePlay->GetOriginalPrice("gem_1", 100.0f), 0.99);
  // A second connect fetches again without subscribing twice.
  google.RaiseConnected();
  EXPECT_EQ(google.calls().purchaseFetches, 2);
  EXPECT_EQ(google.listenerCount(), 2u);
}

TEST(GooglePlayPayment, AnOrderDeliveredTwiceIsCreditedOnceAndConfirmedTwice) {
  StoreFixture store;
  store.AddBattle();
  Start(store);
  const std::int64_t gems = store.SavedGems();
  // One order arrives by both routes, first as pending and then in the fetched list. gem_3 is
  // worth 50 * 3 = 150 gems, so a double credit would show as 300.
  const GooglePlayOrder order = Order(store, "GPA.1", {"gem_3"});
  store.stores->googlePlay.RaisePurchasePending(order);
  store.stores->googlePlay.RaisePurchasesFetched({order});
  EXPECT_EQ(store.SavedGems() - gems, 150);
  EXPECT_EQ(store.calls, std::vector<std::string>{"battle success gem_3 USD"});
  EXPECT_EQ(store.Business(), std::vector<std::string>{"gem_3 USD"});
  // The repeat is confirmed although it is not credited: a store that missed the first
  // confirmation would otherwise keep the order open.
  EXPECT_EQ(store.stores->googlePlay.calls().confirmations.size(), 2u);
  EXPECT_TRUE(store.Logged("[IAP] Order GPA.1 already granted earlier"));
  EXPECT_EQ(store.preferences.GetString(GooglePlayPayment::GrantedTransactionsPrefsKey), "GPA.1");
  EXPECT_FALSE(store.Logged("R-GPA.1"));  // no receipt is logged

  // Remembered in the player's record too: a lost preference still dedupes.
  store.preferences.DeleteKey(GooglePlayPayment::GrantedTransactionsPrefsKey);
  // The rest proves something only if the preference is really gone, so a failed flush ends the
  // test here.
  ASSERT_TRUE(store.preferences.Flush().ok());
  store.Restart();
  Start(store);
  // The order is built anew because the restarted fixture has a fresh validator that does not know
  // the old receipt.
  store.stores->googlePlay.RaisePurchasesFetched({Order(store, "GPA.1", {"gem_3"})});
  EXPECT_EQ(store.SavedGems() - gems, 150);
  // One, not three: the confirmations are counted by the new fake store.
  EXPECT_EQ(store.stores->googlePlay.calls().confirmations.size(), 1u);
}

TEST(GooglePlayPayment, OrdersItCannotMatchStayPendingUncredited) {
  struct Case {
    const char* name;
    std::function<GooglePlayOrder(StoreFixture&)> order;
    const char* logged;
  };
  // Each case spoils one part of an otherwise good order. A null `logged` leaves the log unchecked
  // for that case.
  const Case cases[] = {
      {"no transaction id", [](auto& s) { return Order(s, "", {"gem_1"}); },
       "[IAP] Order has no TransactionID, cannot dedupe this purchase reliably."},
      {"an invalid receipt",
       [](auto& s) {
         // The genuine receipt stays registered, but the order now carries a text the validator
         // does not know.
         GooglePlayOrder o = Order(s, "GPA.2", {"gem_1"});
         o.receipt = "forged";
         return o;
       },
       "[IAP] SECURITY ERROR - Invalid Google Play receipt"},
      {"an empty receipt",
       [](auto& s) {
         GooglePlayOrder o = Order(s, "GPA.2", {"gem_1"});
         o.receipt.clear();
         return o;
       },
       "[IAP] Receipt is empty."},
      {"a throwing validator",
       [](auto& s) {
         GooglePlayOrder o = Order(s, "GPA.2", {"gem_1"});
         s.stores->googlePlay.throwing.push_back(o.receipt);
         return o;
       },
       "[IAP] Receipt validation exception: validator crashed"},
      {"a receipt of no receipts",
       [](auto& s) {
         GooglePlayOrder o = Order(s, "GPA.2", {"gem_1"});
         // Replaces the entry that Order has just made, since an empty `vouched` would have meant
         // the default.
         s.stores->googlePlay.validReceipts[o.receipt] = {};
         return o;
       },
       "[IAP] Receipt validation returned no receipts."},
      {"a receipt of another product",
       [](auto& s) {
         // The transaction id matches and the product does not; the next case is the reverse.
         return Order(s, "GPA.2", {"gem_1"}, {{"gem_4", "GPA.2"}});
       },
       nullptr},
      {"a receipt of another transaction",
       [](auto& s) {
         return Order(s, "GPA.2", {"gem_1"}, {{"gem_1", "GPA.9"}});
       },
       nullptr},
      {"a product not in the catalogue", [](auto& s) { return Order(s, "GPA.2", {"mystery"}); },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFixture store;
    // With a home interface present, a wrongly shown popup would be recorded in `calls`.
    store.AddHome();
    Start(store);
    const std::int64_t gems = store.SavedGems();
    const GooglePlayOrder order = c.order(store);
    store.stores->googlePlay.RaisePurchasePending(order);
    // Raised again to show that a refusal leaves no trace: had the first one marked the id as
    // granted, this one would count as a repeat and be confirmed.
    store.stores->googlePlay.RaisePurchasePending(order);
    EXPECT_EQ(store.SavedGems(), gems);
    EXPECT_TRUE(store.calls.empty());
    EXPECT_TRUE(store.stores->googlePlay.calls().confirmations.empty());
    EXPECT_TRUE(store.googlePlay->grantedTransactionIds().empty());
    if (c.logged != nullptr) {
      EXPECT_TRUE(store.Logged(c.logged));
    }
  }
}

TEST(GooglePlayPayment, WithoutAValidatorNothingIsEverGranted) {
  // The validator can be missing in two ways, by a creation that fails and by one that throws.
  // Both must end in the same log line and the same refusal.
  for (const bool throws : {false, true}) {
    StoreFixture store;
    // Set before Start, during which the validator is created.
    store.stores->googlePlay.failValidatorCreation = !throws;
    store.stores->googlePlay.throwOnValidatorCreation = throws;
    Start(store);
    EXPECT_FALSE(store.googlePlay->hasValidator());
    EXPECT_TRUE(store.Logged("[IAP] Failed to initialize receipt validator: "));
    const std::int64_t gems = store.SavedGems();
    // The receipt is registered as valid, so the missing validator is what stops the credit.
    store.stores->googlePlay.RaisePurchasePending(Order(store, "GPA.3", {"gem_1"}));
    EXPECT_EQ(store.SavedGems(), gems);
    EXPECT_TRUE(store.Logged("[IAP] Validator is not initialized."));
  }
}

TEST(GooglePlayPayment, EveryVouchedProductOfTheCartIsCredited) {
  StoreFixture store;
  store.AddHome();
  Start(store);
  const UserData before = store.Saved();
  store.stores->googlePlay.RaisePurchasePending(Order(store, "GPA.4", {"gold_1", "offer_1"}));
  const UserData after = store.Saved();
  // gold_1 brings 500 gold, offer_1 brings 1000 gold and 50 gems.
  EXPECT_EQ(after.CoinCollect - before.CoinCollect, 500 + 1000);
  EXPECT_EQ(after.GemCollect - before.GemCollect, 50);
  EXPECT_EQ(store.calls,
            (std::vector<std::string>{"home success gold_1 USD", "home success offer_1 USD"}));
  // The record holds one entry for the transaction, not one per product.
  EXPECT_EQ(after.creditedStorePurchases, std::vector<std::string>{"googleplay:GPA.4"});
}

TEST(GooglePlayPayment, KeepsTheNewest500CreditedIdsInFirstSeenOrder) {
  StoreFixture store;
  // Reading drops the empty parts and the second "a", which leaves a and b.
  store.preferences.SetString(GooglePlayPayment::GrantedTransactionsPrefsKey, "a||b|a|");
  Start(store);
  EXPECT_EQ(store.googlePlay->grantedTransactionIds(), (std::vector<std::string>{"a", "b"}));
  // Cleared before the restart so that the ids below start from an empty list.
  store.preferences.DeleteKey(GooglePlayPayment::GrantedTransactionsPrefsKey);
  store.Restart();
  Start(store);

  std::string expected;  // T2 to T501, the first gone
  // One order more than the limit of 500, so that exactly T1 falls out.
  for (int i = 1; i <= 501; ++i) {
    const std::string id = "T" + std::to_string(i);
    store.stores->googlePlay.RaisePurchasePending(Order(store, id, {"gem_1"}));
    // The separator starts with the third id: i = 2 adds "T2", i = 3 adds "|T3".
    if (i > 1) expected += (i > 2 ? "|" : "") + id;
  }
  const std::string stored =
      store.preferences.GetString(GooglePlayPayment::GrantedTransactionsPrefsKey);
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(store.googlePlay->grantedTransactionIds().size(), 500u);
  EXPECT_EQ(store.googlePlay->grantedTransactionIds().front(), "T2");
}

TEST(GooglePlayPayment, AThrowingConfirmIsLoggedAndTheCreditStands) {
  StoreFixture store;
  Start(store);
  // The flag makes the confirmation throw after the order was accepted; the 50 gems of gem_1 must
  // already be saved and stay so.
  store.stores->googlePlay.calls().throwOnConfirm = true;
  const std::int64_t gems = store.SavedGems();
  store.stores->googlePlay.RaisePurchasePending(Order(store, "GPA.5", {"gem_1"}));
  EXPECT_EQ(store.SavedGems() - gems, 50);
  EXPECT_TRUE(store.Logged("[IAP] ConfirmPurchase threw an exception: store went away"));
}

TEST(GooglePlayPayment, APurchaseWithoutAStoreIsLogged) {
  StoreFixture store;
  store.googlePlay->PurchaseProduct("gem_1");
  EXPECT_TRUE(store.Logged("[IAP] Store is null."));
  Start(store);
  store.googlePlay->PurchaseProduct("gem_1");
  EXPECT_EQ(store.stores->googlePlay.calls().purchases, std::vector<std::string>{"gem_1"});
}

}  // namespace
}  // namespace game::testing
