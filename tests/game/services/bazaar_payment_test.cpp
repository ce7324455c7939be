/*
 * Runs the Bazaar payment against a fake store whose answers the tests give by hand, so the saved
 * state can be checked between any two steps. A purchase passes from the store's answer to a
 * consume call, and only a successful consume credits it. Purchases found at the start join the
 * same queue. Unfinished ones are kept in the save, which lets a restart settle them.
 */
#include "game/services/bazaar_payment.h"

#include <gtest/gtest.h>

#include "tests/game/services/store_fixture.h"

namespace game::testing {
namespace {

using platform::BazaarPurchase;
using platform::BazaarStatus;

// Only product and token vary between purchases. The token is what tells them apart later, as in
// the credited entry "bazaar:a".
BazaarPurchase Bought(std::string id, std::string token) {
  return {std::move(id), std::move(token), "order", "PAYLOAD",
          platform::BazaarPurchaseState::Purchased};
}

platform::BazaarPurchasesResult Owned(std::vector<BazaarPurchase> purchases) {
  platform::BazaarPurchasesResult result;
  result.status = BazaarStatus::Success;
  result.purchases = std::move(purchases);
  return result;
}

const platform::BazaarResult kOk{BazaarStatus::Success, ""};
const platform::BazaarResult kFailed{BazaarStatus::Failure, "store error"};

// Started as the same wiring could start it: connected, and the purchases query answered.
void Start(StoreFixture& store, std::vector<BazaarPurchase> owned = {}) {
  store.bazaar->Init();
  // Both answers go to call 0, so this helper fits one start per fixture or per Restart.
  store.stores->bazaar.CompleteConnect(0, kFailed);  // even a failed connect asks
  store.stores->bazaar.CompleteGetPurchases(0, Owned(std::move(owned)));
}

TEST(BazaarPayment, BuysWithThePayloadAndCreditsOnlyAfterTheConsume) {
  StoreFixture store;
  store.AddHome();
  Start(store);
  const std::int64_t gold = store.SavedGold();
  store.bazaar->PurchaseProduct("gold_3");
  const auto& calls = store.stores->bazaar.calls();
  ASSERT_EQ(calls.purchases.size(), 1u);
  EXPECT_EQ(calls.purchases[0].payload, "PAYLOAD");
  platform::BazaarPurchaseResult bought;
  bought.status = BazaarStatus::Success;
  bought.purchase = Bought("gold_3", "t1");
  store.stores->bazaar.CompletePurchase(0, bought);
  ASSERT_EQ(calls.consumes.size(), 1u);
  EXPECT_EQ(calls.consumes[0].token, "t1");
  // The store has reported the purchase, but the consume is still open, so no gold may have
  // arrived yet.
  EXPECT_EQ(store.SavedGold(), gold);
  store.stores->bazaar.CompleteConsume(0, kOk);
  EXPECT_EQ(store.SavedGold() - gold, 1500);
  EXPECT_EQ(store.calls, std::vector<std::string>{"home success gold_3 IRR"});
}

TEST(BazaarPayment, EmptyTokensAndFailedConsumesCreditNothing) {
  StoreFixture store;
  store.AddHome();
  Start(store, {Bought("gem_1", ""), Bought("gem_2", "t2")});
  const auto& calls = store.stores->bazaar.calls();
  // Two purchases are owned but only one is consumed: the one with the empty token is passed over,
  // so call 0 belongs to "t2".
  ASSERT_EQ(calls.consumes.size(), 1u);
  EXPECT_EQ(calls.consumes[0].token, "t2");
  const std::int64_t gems = store.SavedGems();
  store.stores->bazaar.CompleteConsume(0, kFailed);
  EXPECT_EQ(store.SavedGems(), gems);
  EXPECT_TRUE(store.calls.empty());
  // Still pending: the next start, finding it owned, consumes it again.
  EXPECT_EQ(store.Saved().pendingStorePurchases.size(), 1u);
}

TEST(BazaarPayment, RestoresOnePurchaseAtATime) {
  StoreFixture store;
  Start(store, {Bought("gem_1", "a"), Bought("gem_2", "b")});
  const auto& calls = store.stores->bazaar.calls();
  ASSERT_EQ(calls.consumes.size(), 1u);
  // A purchase meanwhile waits its turn too.
  platform::BazaarPurchaseResult bought;
  bought.status = BazaarStatus::Success;
  bought.purchase = Bought("gem_3", "c");
  store.bazaar->PurchaseProduct("gem_3");
  // This purchase completes while the consume for "a" is unanswered, so the count must stay at
  // one. Each answer then releases exactly one more call, in the order a, b, c.
  store.stores->bazaar.CompletePurchase(0, bought);
  EXPECT_EQ(calls.consumes.size(), 1u);
  store.stores->bazaar.CompleteConsume(0, kOk);
  ASSERT_EQ(calls.consumes.size(), 2u);
  EXPECT_EQ(calls.consumes[1].token, "b");
  store.stores->bazaar.CompleteConsume(1, kOk);
  ASSERT_EQ(calls.consumes.size(), 3u);
  EXPECT_EQ(calls.consumes[2].token, "c");
  store.stores->bazaar.CompleteConsume(2, kOk);
  EXPECT_EQ(store.Saved().creditedStorePurchases,
            (std::vector<std::string>{"bazaar:a", "bazaar:b", "bazaar:c"}));
}

TEST(BazaarPayment, AFailedPurchaseOpensTheFailurePopupOnlyWhereThereIsOne) {
  StoreFixture store;
  Start(store);
  platform::BazaarPurchaseResult failed;
  // A cancelled purchase takes the same path as a failed one.
  failed.status = BazaarStatus::Cancelled;
  store.bazaar->PurchaseProduct("gem_1");
  store.stores->bazaar.CompletePurchase(0, failed);
  EXPECT_TRUE(store.calls.empty());
  store.AddHome();
  store.bazaar->PurchaseProduct("gem_1");
  // Index 1, because the attempt made without a home screen was call 0.
  store.stores->bazaar.CompletePurchase(1, failed);
  EXPECT_EQ(store.calls, std::vector<std::string>{"home failure"});
}

TEST(BazaarPayment, APendingPurchaseTheStoreNoLongerListsIsCreditedAtTheNextStart) {
  StoreFixture store;
  // The consume for "a" is sent but left unanswered, so the purchase is only pending when the game
  // restarts.
  Start(store, {Bought("gem_4", "a")});
  const std::int64_t gems = store.SavedGems();
  store.Restart();  // the store consumed it; the game stopped before the answer
  // The store now lists nothing, and a pending purchase missing from its list counts as consumed,
  // so the 200 gems are paid here.
  Start(store, {});
  EXPECT_EQ(store.SavedGems() - gems, 200);
  store.Restart();
  // A further start must not pay again: the difference stays at 200 instead of growing to 400.
  Start(store, {});
  EXPECT_EQ(store.SavedGems() - gems, 200);
}

}  // namespace
}  // namespace game::testing
