/*
 * Runs the three desktop billing clients against a simulated store kept in a fake storage. A
 * request is queued by the call, carried out at one DispatchPending and answered at the next; a
 * purchase also stops in between until the test calls Decide. The store holds who owns what, so
 * the tests compare its state with the answers the clients deliver. The last test checks which
 * receipts the validator accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/billing/desktop_bazaar_billing.h"
#include "platform/billing/desktop_google_play_billing.h"
#include "platform/billing/desktop_myket_billing.h"
#include "platform/billing/simulated_store.h"
#include "platform/storage/fake_storage.h"

namespace platform {
namespace {

// The tests use "other" and "unknown" as ids that are not in this list, so neither may be added to
// it.
const std::vector<SimulatedProduct> kCatalogue{{"gem_pack_1", "50 gems", 0.99, "$0.99"},
                                               {"gold_pack_1", "1000 gold", 1.99, "$1.99"}};
// Stands in where a log callback is wanted and discards the text.
void Quiet(std::string_view) {}

// Each callback adds a short text to events, so a test can check which answers came and in what
// order by comparing strings. The member order matters: the store uses the storage and the client
// uses the store, so each must be built after the one it depends on.
struct DesktopMyketBillingTest : ::testing::Test {
  DesktopMyketBillingTest() {
    MyketBillingListener l;
    l.onBillingSupported = [this] { events.push_back("supported"); };
    l.onPurchaseSucceeded = [this](const MyketPurchase& p) {
      events.push_back("bought " + p.productId);
      last = p;
    };
    l.onPurchaseFailed = [this](const std::string& m) { events.push_back("failed " + m); };
    l.onQueryInventorySucceeded = [this](const std::vector<MyketPurchase>& p,
                                         const std::vector<MyketSkuDetails>& d) {
      events.push_back("inventory " + std::to_string(p.size()) + "/" + std::to_string(d.size()));
      inventory = p;
    };
    l.onConsumeSucceeded = [this](const MyketPurchase& p) {
      events.push_back("consumed " + p.productId);
      last = p;
    };
    registration = myket.AddListener(std::move(l));
  }
  // One request needs two rounds, one to carry it out and one to deliver its answer. After a
  // Decide a single round is enough.
  void Dispatch(int times = 1) {
    for (int i = 0; i < times; ++i)
      myket.DispatchPending();
  }

  FakeStorage storage;
  SimulatedStore store{storage, kCatalogue, Quiet};
  DesktopMyketBilling myket{store, Quiet};
  BillingListenerRegistration registration;
  std::vector<std::string> events;
  std::vector<MyketPurchase> inventory;
  MyketPurchase last;
};

TEST_F(DesktopMyketBillingTest, EachStepIsCarriedOutAtOneDispatchAndAnsweredAtTheNext) {
  myket.Init("key");
  EXPECT_TRUE(events.empty());  // never inside the call
  Dispatch();
  EXPECT_TRUE(events.empty());
  Dispatch();
  EXPECT_EQ(events, std::vector<std::string>{"supported"});

  myket.Purchase("gem_pack_1");
  // More rounds than a request needs, to show that dispatching alone never settles a purchase.
  Dispatch(5);
  // Nobody has answered the dialog: the purchase waits.
  ASSERT_TRUE(store.awaitingDecision().has_value());
  EXPECT_EQ(events.size(), 1u);
  store.Decide(SimulatedStore::Decision::Buy);
  // Ownership changes within Decide itself; the client's answer only follows at the next dispatch.
  EXPECT_NE(store.FindOwned(SimulatedMarket::Myket, "gem_pack_1"), nullptr);
  Dispatch();
  EXPECT_EQ(events.back(), "bought gem_pack_1");

  myket.Consume("gem_pack_1");
  Dispatch();
  // Consumed at the store, the answer not yet delivered.
  EXPECT_EQ(store.FindOwned(SimulatedMarket::Myket, "gem_pack_1"), nullptr);
  EXPECT_EQ(events.back(), "bought gem_pack_1");
  Dispatch();
  EXPECT_EQ(events.back(), "consumed gem_pack_1");
  EXPECT_FALSE(last.purchaseToken.empty());
}

TEST_F(DesktopMyketBillingTest, TheInventoryListsOwnedAndReversedPurchasesButNotConsumedOnes) {
  // Of the five entries only a and c may be listed. b is consumed, d belongs to another market,
  // and e is not among the product ids the query names. The refunded entry stays in the list with
  // its state, so the game can see the reversal.
  storage.files()[std::string(SimulatedStore::kFileName)] = R"({"purchases":[
    {"market":"myket","productId":"gem_pack_1","token":"a","state":"paid"},
    {"market":"myket","productId":"gem_pack_1","token":"b","state":"consumed"},
    {"market":"myket","productId":"gold_pack_1","token":"c","state":"refunded"},
    {"market":"bazaar","productId":"gem_pack_1","token":"d","state":"paid"},
    {"market":"myket","productId":"other","token":"e","state":"paid"}]})";
  // A second store is built once the file is in place, because the fixture's own store was
  // constructed while the storage was still empty.
  SimulatedStore filled(storage, kCatalogue, Quiet);
  DesktopMyketBilling client(filled, Quiet);
  std::vector<MyketPurchase> listed;
  MyketBillingListener l;
  l.onQueryInventorySucceeded = [&](const auto& p, const auto&) { listed = p; };
  auto reg = client.AddListener(std::move(l));
  client.Init("key");
  client.DispatchPending();
  // Init has had only one round so far. The next one delivers its answer and carries out this
  // query, and the one after that delivers the inventory.
  client.QueryInventory({"gem_pack_1", "gold_pack_1"});
  client.DispatchPending();
  client.DispatchPending();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].purchaseToken, "a");
  EXPECT_EQ(listed[0].state, MyketPurchaseState::Purchased);
  EXPECT_EQ(listed[1].state, MyketPurchaseState::Refunded);
}

// Three refusals in turn: no Init yet, the player cancels, and the item is already owned. The
// cancelled purchase leaves nothing owned, so the same product can be bought straight afterwards.
TEST_F(DesktopMyketBillingTest, PurchasesFailWithoutBillingOrWhileOwned) {
  myket.Purchase("gem_pack_1");
  Dispatch(2);
  EXPECT_EQ(events, std::vector<std::string>{"failed billing is not set up"});
  myket.Init("key");
  Dispatch(2);
  myket.Purchase("gem_pack_1");
  Dispatch();
  store.Decide(SimulatedStore::Decision::Cancel);
  Dispatch();
  EXPECT_EQ(events.back(), "failed cancelled by the player");
  myket.Purchase("gem_pack_1");
  Dispatch();
  store.Decide(SimulatedStore::Decision::Buy);
  // Queued before the successful purchase has been answered. The first of the two rounds delivers
  // that success and carries out this request; the second delivers the refusal, which is why it is
  // the last event.
  myket.Purchase("gem_pack_1");
  Dispatch(2);
  EXPECT_EQ(events.back(), "failed the item is already owned");
}

TEST(DesktopBazaarBilling, ConsumesByTokenAndDropsAnswersOfAGonePayment) {
  FakeStorage storage;
  SimulatedStore store(storage, kCatalogue, Quiet);
  DesktopBazaarBilling bazaar(store, Quiet);
  auto payment = bazaar.CreatePayment({"key"});
  std::vector<std::string> events;
  payment->Connect([&](const BazaarResult& r) { events.push_back(r.ok() ? "connected" : "no"); });
  bazaar.DispatchPending();
  bazaar.DispatchPending();
  payment->Purchase("gem_pack_1", "PAYLOAD", [&](const BazaarPurchaseResult& r) {
    events.push_back(r.ok() && r.purchase ? "bought " + r.purchase->payload : "failed");
  });
  bazaar.DispatchPending();
  store.Decide(SimulatedStore::Decision::Buy);
  bazaar.DispatchPending();
  // The purchase callback kept only the payload, so the token is taken from the store's own
  // record.
  const std::string token = store.purchases().at(0).token;
  // A wrong token fails by itself and does not disturb the valid request queued behind it; the
  // answers come in the order of the calls, "nc" and then "c".
  payment->Consume("wrong", [&](const BazaarResult& r) { events.push_back(r.ok() ? "c" : "nc"); });
  payment->Consume(token, [&](const BazaarResult& r) { events.push_back(r.ok() ? "c" : "nc"); });
  bazaar.DispatchPending();
  bazaar.DispatchPending();
  EXPECT_EQ(events, (std::vector<std::string>{"connected", "bought PAYLOAD", "nc", "c"}));

  payment->GetPurchases([&](const BazaarPurchasesResult&) { events.push_back("late"); });
  // Carries out the query but leaves its answer waiting. Destroying the payment before the next
  // round must drop that answer, so the count stays at four.
  bazaar.DispatchPending();
  payment.reset();
  bazaar.DispatchPending();
  EXPECT_EQ(events.size(), 4u);
}

TEST(DesktopGooglePlayBilling, OrdersStayPendingUntilConfirmedAndTheirReceiptsValidate) {
  FakeStorage storage;
  SimulatedStore store(storage, kCatalogue, Quiet);
  DesktopGooglePlayBilling google(store, "secret", "com.gatehold.game", Quiet);
  auto controller = google.CreateStoreController();
  std::vector<GooglePlayOrder> pending;
  std::vector<GooglePlayProduct> products;
  int confirmed = 0;
  GooglePlayStoreListener l;
  l.onPurchasePending = [&](const GooglePlayOrder& o) { pending.push_back(o); };
  l.onPurchasesFetched = [&](const std::vector<GooglePlayOrder>& o) {
    // Fetched orders join the newly bought ones in one list, so its size counts each delivery: 1
    // after the purchase, 2 after the first fetch, and still 2 once the order is confirmed.
    pending.insert(pending.end(), o.begin(), o.end());
  };
  l.onProductsFetched = [&](const std::vector<GooglePlayProduct>& p) { products = p; };
  l.onPurchaseConfirmed = [&](const GooglePlayOrder&) { ++confirmed; };
  auto registration = controller->AddListener(std::move(l));
  auto run = [&] {
    google.DispatchPending();
    google.DispatchPending();
  };
  controller->Connect();
  run();
  controller->FetchProducts({{"gem_pack_1"}, {"unknown"}});
  controller->Purchase("gem_pack_1");
  run();
  // Two ids were requested and one came back: a product missing from the catalogue is left out of
  // the answer without failing the fetch.
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(products[0].localizedPriceString, "$0.99");
  store.Decide(SimulatedStore::Decision::Buy);
  google.DispatchPending();
  ASSERT_EQ(pending.size(), 1u);
  // Copied, because later fetches can append to pending and a reference into the vector could then
  // dangle.
  const GooglePlayOrder order = pending[0];
  EXPECT_EQ(order.cartProductIds, std::vector<std::string>{"gem_pack_1"});

  // The key and the package name have to equal those given to the billing client, since the
  // validator checks receipts against both.
  auto validator = google.CreateReceiptValidator("secret", "com.gatehold.game");
  ASSERT_TRUE(validator.ok());
  auto receipts = (*validator)->Validate(order.receipt);
  ASSERT_TRUE(receipts.ok());
  EXPECT_EQ(receipts.value(),
            (std::vector<GooglePlayReceipt>{{"gem_pack_1", order.transactionId}}));

  // A fetch before the confirm gives the order again; after it, no more.
  controller->FetchPurchases();
  run();
  EXPECT_EQ(pending.size(), 2u);
  controller->ConfirmPurchase(order);
  run();
  EXPECT_EQ(confirmed, 1);
  controller->FetchPurchases();
  run();
  EXPECT_EQ(pending.size(), 2u);
}

TEST(DesktopReceiptValidator, RefusesForgedAndForeignReceipts) {
  FakeStorage storage;
  SimulatedStore store(storage, kCatalogue, Quiet);
  const DesktopGooglePlayBilling google(store, "secret", "com.gatehold.game", Quiet);
  const DesktopGooglePlayBilling other(store, "secret", "com.other.app", Quiet);
  const DesktopGooglePlayBilling forger(store, "guess", "com.gatehold.game", Quiet);
  const DesktopReceiptValidator validator("secret", "com.gatehold.game");
  // The untouched receipt passes first, so the refusals below come from what was altered and not
  // from the setup.
  ASSERT_TRUE(validator.Validate(google.MakeReceipt("gem_pack_1", "T1")).ok());

  std::string tampered = google.MakeReceipt("gem_pack_1", "T1");
  // Both names are 10 characters long, so nothing but the product id changes in the receipt.
  tampered.replace(tampered.find("gem_pack_1"), 10, "gem_pack_6");
  // In order: a changed product id, another package name, another key, an empty product id from
  // the right client, an empty object, text that is not JSON, and 5000 opening braces. All of them
  // must end in the same Parse error, not in an exception or a crash.
  for (const std::string& receipt :
       {tampered, other.MakeReceipt("gem_pack_1", "T1"), forger.MakeReceipt("gem_pack_1", "T1"),
        google.MakeReceipt("", "T1"), std::string("{}"), std::string("not json"),
        std::string(5000, '{')}) {
    const auto result = validator.Validate(receipt);
    ASSERT_FALSE(result.ok()) << receipt;
    EXPECT_EQ(result.error().code, ErrorCode::Parse);
  }
}

}  // namespace
}  // namespace platform
