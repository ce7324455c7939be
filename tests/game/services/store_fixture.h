/*
 * Gives the store tests a small catalogue, interfaces that write down their calls, and a fixture
 * that ties them to fake platform services. Tests act through `stores` and read the outcome from
 * the saved file, `calls`, the business events and the log. Storage, preferences and the log live
 * as long as the fixture, while the world, the store clients, the game analytics and `calls` start
 * afresh with each Restart. The component pointers are set again by each Boot.
 */
#pragma once

// The first scene's store side over scripted billing clients: a data store on an in-memory
// data folder, the shop manager with its three payment components, recording battle and home
// interfaces on demand, and the analytics events the purchases send. Restart() drops the world
// and its clients and boots a new one on the same files, as the next launch does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_world.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/home/main_ui.h"
#include "game/services/analytics_manager.h"
#include "game/services/bazaar_payment.h"
#include "game/services/google_play_payment.h"
#include "game/services/myket_payment.h"
#include "game/services/shop_manager.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "platform/billing/fake_store_billing.h"
#include "platform/clock/fake_clock.h"
#include "platform/device/fake_device.h"
#include "platform/preferences/fake_preferences.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/app_data_fixture.h"

namespace game::testing {

inline ProductData Pack(std::string id, ShopType type, int amount, float price = 1000.0f) {
  ProductData product;
  product.productId = std::move(id);
  // Built from the member, because `id` was moved into it on the line above.
  product.icon = "shop/" + product.productId;
  product.shopType = type;
  product.amount = amount;
  product.price = price;
  return product;
}

inline OfferPackData Offer(std::string id, int gem, int gold, float price = 2000.0f) {
  OfferPackData pack;
  pack.productId = std::move(id);
  pack.Title = "offer_" + pack.productId;
  pack.AmountGem = gem;
  pack.AmountGold = gold;
  pack.DiscountPrice = price;
  // `price` is the discounted one. The full price is twice that, 2000 against 4000 by default,
  // which agrees with the 50 percent below.
  pack.Price = price * 2;
  pack.DiscountPercent = 50;
  pack.Duration = 24;
  return pack;
}

// Gold: gold_1..gold_4 and "no_ads" (a RemoveAds product). Gems: gem_1..gem_4 and "both", which
// is also an offer pack. Offers: offer_1 (50 gems, 1000 gold) and "both".
inline MarketConfig StoreMarket(std::string marketId) {
  MarketConfig market;
  market.marketId = std::move(marketId);
  market.marketName = market.marketId;
  for (int i = 1; i <= 4; ++i) {
    // Amount and price grow with the number: gold_3 is 1500 gold for 3000.
    market.goldProducts.push_back(
        Pack("gold_" + std::to_string(i), ShopType::Golds, 500 * i, 1000.0f * i));
  }
  // The amount is zero, so granting it changes no balance.
  market.goldProducts.push_back(Pack("no_ads", ShopType::RemoveAds, 0, 700.0f));
  for (int i = 1; i <= 4; ++i) {
    // gem_3, for example, is 150 gems for 3600.
    market.gemProducts.push_back(
        Pack("gem_" + std::to_string(i), ShopType::Gems, 50 * i, 1200.0f * i));
  }
  // Its 7 gems differ from the 70 gems and 700 gold of the offer with the same id, so a balance
  // shows which of the two was granted.
  market.gemProducts.push_back(Pack("both", ShopType::Gems, 7));
  market.OfferPacks = {Offer("offer_1", 50, 1000), Offer("both", 70, 700)};
  return market;
}

// The interfaces record what the grant step asks of them, then do what they do.
class ShopRecordingGameUI : public GameUI {
 public:
  // Keeps a pointer to the caller's vector, which has to outlive the interface.
  explicit ShopRecordingGameUI(std::vector<std::string>& calls) : calls_(&calls) {}
  void ShowSucessPurchasse(std::string_view currency, const ProductData& product) override {
    calls_->push_back("battle success " + product.productId + " " + std::string(currency));
    GameUI::ShowSucessPurchasse(currency, product);
  }
  void ShowSucessPurchasse(std::string_view currency, const OfferPackData& pack) override {
    calls_->push_back("battle success " + pack.productId + " " + std::string(currency));
    GameUI::ShowSucessPurchasse(currency, pack);
  }
  // Recorded without calling the base class, unlike the two success methods.
  void ShowUnSucessPurchase() override { calls_->push_back("battle failure"); }

 private:
  std::vector<std::string>* calls_;
};

// The counterpart for the home screen; the first word of each entry tells which interface was
// asked.
class ShopRecordingMainUI : public MainUI {
 public:
  explicit ShopRecordingMainUI(std::vector<std::string>& calls) : calls_(&calls) {}
  void ShowSucessPurchasse(std::string_view currency, const ProductData& product) override {
    calls_->push_back("home success " + product.productId + " " + std::string(currency));
    MainUI::ShowSucessPurchasse(currency, product);
  }
  void ShowSucessPurchasse(std::string_view currency, const OfferPackData& pack) override {
    calls_->push_back("home success " + pack.productId + " " + std::string(currency));
    MainUI::ShowSucessPurchasse(currency, pack);
  }
  void ShowUnSucessPurchase() override { calls_->push_back("home failure"); }

 private:
  std::vector<std::string>* calls_;
};

struct StoreFixture {
  StoreFixture() {
    config = MakeConfig();
    config.markets.markets = {StoreMarket("googleplay"), StoreMarket("myket")};
    // The player is saved before Boot, so the first launch already finds a file, and balances can
    // be compared from there.
    SaveSystem(storage).SaveData(CreateNewPlayer(config));
    // Installed before Boot so that lines logged while the scene loads are kept as well.
    previousSink = engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    Boot();
  }
  // The order matters. The world goes first, while the clients, `calls` and the log sink its
  // components may use still exist. Then the analytics manager lets go of clients this fixture
  // owns, and last the sink that writes to `log` is replaced.
  ~StoreFixture() {
    world.reset();
    AnalyticsManager::UseClients(nullptr, nullptr);
    engine::Log::SetSink(previousSink);
  }
  // The log sink captures `this` and the interfaces point at `calls`, so a copy would leave them
  // tied to the first object.
  StoreFixture(const StoreFixture&) = delete;
  StoreFixture& operator=(const StoreFixture&) = delete;

  // A new launch on the same data folder and preferences, with fresh clients.
  void Restart() {
    // The components were built on the old clients, so the world has to go before those are
    // replaced.
    world.reset();
    stores = std::make_unique<platform::FakeStoreBilling>();
    analytics = std::make_unique<platform::FakeGameAnalytics>();
    // `log` is not cleared: after a restart Logged still finds lines of the launch before.
    calls.clear();
    Boot();
  }

  void Boot() {
    // Set before the scene loads, so that events sent during the load reach these clients.
    AnalyticsManager::UseClients(analytics.get(), &appAnalytics);
    world = std::make_unique<engine::testing::TestWorld>();
    world->LoadScene("First", [this](engine::World& w) {
      data = &w.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
      engine::GameObject& object = w.CreateObject("ShopManager");
      myket = &object.AddComponent<MyketPayment>(stores->myket);
      bazaar = &object.AddComponent<BazaarPayment>(stores->bazaar);
      googlePlay = &object.AddComponent<GooglePlayPayment>(stores->googlePlay, preferences, device);
      shop = &object.AddComponent<ShopManager>(config.markets);
      // The shop manager reaches the payment components through these pointers. Components are new
      // in each boot, so the wiring is repeated here.
      shop->myketPayment = myket;
      shop->bazaarPayment = bazaar;
      shop->googlePlayPayment = googlePlay;
    });
  }

  // The interface belongs to the current world; after a Restart the test has to add it again.
  ShopRecordingGameUI& AddBattle() {
    return world->CreateObject("GameUI").AddComponent<ShopRecordingGameUI>(calls);
  }
  ShopRecordingMainUI& AddHome() {
    return world->CreateObject("MainUI").AddComponent<ShopRecordingMainUI>(calls);
  }

  // The player file as the next launch reads it.
  UserData Saved() { return SaveSystem(storage).LoadData(config); }
  // The file keeps running totals, so the balance is collected minus consumed. Reading it from the
  // file means that a credit held in memory alone does not show.
  std::int64_t SavedGold() {
    const UserData user = Saved();
    return user.CoinCollect - user.CoinConsume;
  }
  std::int64_t SavedGems() {
    const UserData user = Saved();
    return user.GemCollect - user.GemConsume;
  }
  // The business events sent: "<item id> <currency>" each.
  std::vector<std::string> Business() const {
    std::vector<std::string> found;
    for (const platform::GameEvent& event : analytics->events) {
      // Events of other kinds give null and are skipped.
      if (const auto* business = std::get_if<platform::BusinessEvent>(&event)) {
        found.push_back(business->itemId + " " + business->currency);
      }
    }
    return found;
  }
  // Matches part of a line, anywhere in what was logged since the fixture was made.
  bool Logged(std::string_view part) const {
    for (const std::string& line : log) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakePreferences preferences;
  platform::FakeDevice device;
  platform::FakeAppAnalytics appAnalytics;
  std::unique_ptr<platform::FakeGameAnalytics> analytics =
      std::make_unique<platform::FakeGameAnalytics>();
  std::unique_ptr<platform::FakeStoreBilling> stores =
      std::make_unique<platform::FakeStoreBilling>();
  // Declared after the services it uses but before `calls` and `log`, which would be destroyed
  // ahead of it; the destructor therefore resets it explicitly.
  std::unique_ptr<engine::testing::TestWorld> world;
  std::vector<std::string> calls;
  std::vector<std::string> log;
  engine::Log::Sink previousSink;
  // These point into `world` and are valid until it is reset; Boot sets them anew.
  AppData* data = nullptr;
  ShopManager* shop = nullptr;
  MyketPayment* myket = nullptr;
  BazaarPayment* bazaar = nullptr;
  GooglePlayPayment* googlePlay = nullptr;
};

}  // namespace game::testing
