/*
 * Drives a simulated shop through its whole purchase cycle on a fake storage: a request waits
 * until Decide settles it, the request's callback hears the outcome, and the purchase list lives
 * in one file that the next store opened on the same storage reads back. List and file have to
 * agree, so the tests make writes fail at chosen moments and then look at both. The last tests put
 * their own file in place before a store is built, since the store reads it while being
 * constructed.
 */
#include "platform/billing/simulated_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/fake_storage.h"

namespace platform {
namespace {

// Only this one product is listed. A later test buys "gold", which is not here, and the request is
// still accepted.
const std::vector<SimulatedProduct> kCatalogue{{"gem_pack_1", "50 gems", 59000.0, "59,000"}};

// The framework builds a new fixture for each test, so storage and log start empty, while stores
// opened within one test share them.
struct SimulatedStoreTest : ::testing::Test {
  SimulatedStore Open() {
    // The log callback holds `this`, so a store from here must not outlive the fixture.
    return SimulatedStore(storage, kCatalogue, [this](std::string_view l) { log.emplace_back(l); });
  }
  // A file that is not there reads as an empty string, so a search in it simply finds nothing.
  std::string File() { return storage.Read(SimulatedStore::kFileName).value_or(""); }

  FakeStorage storage;
  std::vector<std::string> log;
};

TEST_F(SimulatedStoreTest, BuyWritesThePurchaseAsPaidBeforeTheBuyerHears) {
  SimulatedStore store = Open();
  // Filled inside the callback, so it holds the file as it stood at that moment and not as it was
  // once Decide had returned.
  std::string fileWhenTold;
  std::optional<SimulatedStore::Outcome> outcome;
  ASSERT_TRUE(store.RequestPurchase(SimulatedMarket::Myket, "gem_pack_1", "P",
                                    [&](const SimulatedStore::Outcome& o) {
                                      fileWhenTold = File();
                                      outcome = o;
                                    }));
  ASSERT_TRUE(store.awaitingDecision().has_value());
  EXPECT_EQ(store.awaitingDecision()->product.priceText, "59,000");
  // A second purchase cannot start while the first waits.
  EXPECT_FALSE(store.RequestPurchase(SimulatedMarket::Myket, "gem_pack_1", "", nullptr));

  // The callback runs before Decide returns, which is why the outcome can be checked on the next
  // line without waiting.
  store.Decide(SimulatedStore::Decision::Buy);
  // Both optionals are tested here because the checks below dereference them.
  ASSERT_TRUE(outcome && outcome->purchase);
  // The quotes are part of the search, so only the complete JSON string counts. A miss would mean
  // the buyer was told before the file was written.
  EXPECT_NE(fileWhenTold.find("\"paid\""), std::string::npos);
  EXPECT_EQ(outcome->purchase->payload, "P");
  EXPECT_FALSE(store.awaitingDecision().has_value());

  // The next run reads the same purchase back.
  SimulatedStore reopened = Open();
  ASSERT_EQ(reopened.purchases().size(), 1u);
  EXPECT_EQ(reopened.purchases()[0], *outcome->purchase);
  // Ownership belongs to a market and a product together: the same product id bought in one market
  // is not owned in the other.
  EXPECT_NE(reopened.FindOwned(SimulatedMarket::Myket, "gem_pack_1"), nullptr);
  EXPECT_EQ(reopened.FindOwned(SimulatedMarket::Bazaar, "gem_pack_1"), nullptr);
}

TEST_F(SimulatedStoreTest, CancelFailAndAnUnwrittenBuyTakeNoMoney) {
  struct Case {
    SimulatedStore::Decision decision;
    bool failWrite;
  };
  for (const Case c :
       {Case{SimulatedStore::Decision::Cancel, false}, Case{SimulatedStore::Decision::Fail, false},
        Case{SimulatedStore::Decision::Buy, true}}) {
    // Each case has its own storage, so neither the failing writes nor a stored purchase can reach
    // the next case.
    FakeStorage fresh;
    SimulatedStore store(fresh, kCatalogue, [](std::string_view) {});
    std::optional<SimulatedStore::Outcome> outcome;
    ASSERT_TRUE(store.RequestPurchase(SimulatedMarket::Myket, "gem_pack_1", "",
                                      [&](const SimulatedStore::Outcome& o) { outcome = o; }));
    // Writes start to fail only after the request was accepted, so it is the write made by Decide
    // that fails.
    if (c.failWrite) fresh.FailAllWrites(true);
    store.Decide(c.decision);
    // The callback is due in all three cases. It carries no purchase but a message that can be
    // shown.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->purchase.has_value());
    EXPECT_FALSE(outcome->message.empty());
    EXPECT_TRUE(store.purchases().empty());
  }
}

TEST_F(SimulatedStoreTest, AStateChangeIsWrittenOrUndone) {
  SimulatedStore store = Open();
  ASSERT_TRUE(store.RequestPurchase(SimulatedMarket::Bazaar, "gem_pack_1", "", nullptr));
  store.Decide(SimulatedStore::Decision::Buy);
  // The token is copied, so it stays usable whatever happens to the list afterwards.
  const std::string token = store.purchases().at(0).token;

  storage.FailAllWrites(true);
  EXPECT_FALSE(store
                   .ChangeState(SimulatedMarket::Bazaar, token, SimulatedPurchaseState::Paid,
                                SimulatedPurchaseState::Consumed)
                   .ok());
  // The write failed, so the list in memory must be back at Paid. Otherwise the purchase would
  // count as consumed now and as paid again after a restart.
  EXPECT_EQ(store.purchases()[0].state, SimulatedPurchaseState::Paid);
  storage.FailAllWrites(false);
  // Only from the state named: a wrong market or state changes nothing.
  EXPECT_FALSE(store
                   .ChangeState(SimulatedMarket::Myket, token, SimulatedPurchaseState::Paid,
                                SimulatedPurchaseState::Consumed)
                   .ok());
  EXPECT_FALSE(store
                   .ChangeState(SimulatedMarket::Bazaar, token, SimulatedPurchaseState::Consumed,
                                SimulatedPurchaseState::Paid)
                   .ok());
  // This is the call that failed at first. It succeeds now only because the refused attempts
  // before it left the purchase at Paid.
  EXPECT_TRUE(store
                  .ChangeState(SimulatedMarket::Bazaar, token, SimulatedPurchaseState::Paid,
                               SimulatedPurchaseState::Consumed)
                  .ok());
  // A newly opened store knows only the file, so this proves the change was written and not just
  // kept in memory.
  EXPECT_EQ(Open().purchases()[0].state, SimulatedPurchaseState::Consumed);
}

TEST_F(SimulatedStoreTest, AHandWrittenFileIsRead) {
  // The entry has only four fields, with no payload, and that is enough for it to be accepted.
  storage.files()[std::string(SimulatedStore::kFileName)] =
      R"({"purchases":[{"market":"myket","productId":"gem_pack_1","token":"t1","state":"paid"}]})";
  SimulatedStore store = Open();
  ASSERT_EQ(store.purchases().size(), 1u);
  EXPECT_EQ(store.purchases()[0].token, "t1");
  // New tokens never repeat one already there.
  ASSERT_TRUE(store.RequestPurchase(SimulatedMarket::Myket, "gold", "", nullptr));
  store.Decide(SimulatedStore::Decision::Buy);
  EXPECT_NE(store.purchases()[1].token, "t1");
}

TEST_F(SimulatedStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  // One character over the limit, the shortest text that must be refused.
  const std::string longText(SimulatedStore::kMaxFieldLength + 1, 'x');
  // The texts go from outside to inside: broken JSON, a wrong root, a missing or wrongly typed
  // list, then entries with an empty, missing, unknown, mistyped or overlong field. In the last
  // one both entries are valid alone but share the token "t", and the first is not kept either.
  const std::vector<std::string> damaged{
      "{not json",
      "[]",
      R"({"other":1})",
      R"({"purchases":{}})",
      R"({"purchases":[1]})",
      R"({"purchases":[{"market":"myket","productId":"","token":"t","state":"paid"}]})",
      R"({"purchases":[{"market":"myket","productId":"a","state":"paid"}]})",
      R"({"purchases":[{"market":"steam","productId":"a","token":"t","state":"paid"}]})",
      R"({"purchases":[{"market":"myket","productId":"a","token":"t","state":"lost"}]})",
      R"({"purchases":[{"market":"myket","productId":"a","token":5,"state":"paid"}]})",
      R"({"purchases":[{"market":"myket","productId":")" + longText +
          R"(","token":"t","state":"paid"}]})",
      R"({"purchases":[{"market":"myket","productId":"a","token":"t","state":"paid"},)"
      R"({"market":"myket","productId":"b","token":"t","state":"paid"}]})",
  };
  for (const std::string& text : damaged) {
    FakeStorage files;
    files.files()[std::string(SimulatedStore::kFileName)] = text;
    std::vector<std::string> lines;
    SimulatedStore store(files, kCatalogue, [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_TRUE(store.purchases().empty()) << text;
    // One bad entry condemns the whole file, and it is renamed, so its content can still be looked
    // at later.
    EXPECT_FALSE(files.Exists(SimulatedStore::kFileName)) << text;
    EXPECT_TRUE(files.Exists(std::string(SimulatedStore::kFileName) + ".damaged-1")) << text;
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_NE(lines[0].find("moved aside"), std::string::npos);
  }
}

}  // namespace
}  // namespace platform
