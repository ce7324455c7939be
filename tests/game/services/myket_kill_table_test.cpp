// A purchase through the desktop store stand-in, with the game stopped at each moment of it:
// every restart on the same files ends with the purchase credited once and consumed at the
// store, and a further restart changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/test_world.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/services/myket_payment.h"
#include "game/services/shop_manager.h"
#include "platform/billing/desktop_myket_billing.h"
#include "platform/billing/simulated_store.h"
#include "platform/storage/file_storage.h"
#include "tests/game/services/store_fixture.h"
#include "tests/platform/temporary_folder.h"

namespace game::testing {
namespace {

// One launch of the game on the data folder: the data store, the shop manager and the Myket
// component over the desktop client and the simulated store, all made afresh.
struct Launch {
  Launch(const std::filesystem::path& folder, const GameConfig& config)
      : storage(folder),
        store(storage, {{"gem_1", "50 gems", 1200.0, "1,200"}}, [](std::string_view) {}),
        client(store, [](std::string_view) {}) {
    world.LoadScene("First", [&](engine::World& w) {
      w.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
      engine::GameObject& object = w.CreateObject("ShopManager");
      auto& myket = object.AddComponent<MyketPayment>(client);
      auto& shop = object.AddComponent<ShopManager>(config.markets);
      shop.myketPayment = &myket;
      payment = &myket;
    });
  }
  // One frame: the app pumps the client's replies, then the world steps.
  void Frame() {
    client.DispatchPending();
    world.StepFrames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      Frame();
  }

  platform::FileStorage storage;
  platform::FakeClock clock;
  platform::SimulatedStore store;
  platform::DesktopMyketBilling client;
  engine::testing::TestWorld world;
  MyketPayment* payment = nullptr;
};

enum class StopAfter { Payment, PendingWrite, StoreConsume, Credit };

TEST(MyketKillTable, APurchaseIsCreditedOnceWhereverTheGameStopped) {
  for (const StopAfter stop :
       {StopAfter::Payment, StopAfter::PendingWrite, StopAfter::StoreConsume, StopAfter::Credit}) {
    SCOPED_TRACE(static_cast<int>(stop));
    platform::testing::TemporaryFolder folder;
    GameConfig config = MakeConfig();
    config.markets.markets = {StoreMarket("myket")};
    {
      platform::FileStorage files(folder.path());
      SaveSystem(files).SaveData(CreateNewPlayer(config));
    }
    auto gems = [&] {
      platform::FileStorage files(folder.path());
      const UserData user = SaveSystem(files).LoadData(config);
      return user.GemCollect - user.GemConsume;
    };
    const std::int64_t start = gems();
    {
      Launch game(folder.path(), config);
      game.Frames(4);  // billing set up, the empty inventory answered
      game.payment->PurchaseProduct("gem_1");
      game.Frames(1);
      ASSERT_TRUE(game.store.awaitingDecision().has_value());
      game.store.Decide(platform::SimulatedStore::Decision::Buy);
      if (stop != StopAfter::Payment) {
        game.Frame();  // the purchase reported: written pending, consume asked
        ASSERT_EQ(game.store.FindOwned(platform::SimulatedMarket::Myket, "gem_1") != nullptr, true);
      }
      if (stop == StopAfter::StoreConsume || stop == StopAfter::Credit) {
        game.Frame();  // the store consumes
        ASSERT_EQ(game.store.FindOwned(platform::SimulatedMarket::Myket, "gem_1"), nullptr);
        EXPECT_EQ(gems(), start);
      }
      if (stop == StopAfter::Credit) {
        game.Frame();  // the consume reported: credited
        EXPECT_EQ(gems() - start, 50);
      }
    }  // the game stops: world, client and store dropped
    for (int launch = 0; launch < 2; ++launch) {
      Launch game(folder.path(), config);
      game.Frames(10);
      EXPECT_EQ(gems() - start, 50) << "launch " << launch;
      EXPECT_EQ(game.store.FindOwned(platform::SimulatedMarket::Myket, "gem_1"), nullptr);
      ASSERT_EQ(game.store.purchases().size(), 1u);
      EXPECT_EQ(game.store.purchases()[0].state, platform::SimulatedPurchaseState::Consumed);
    }
  }
}

}  // namespace
}  // namespace game::testing
