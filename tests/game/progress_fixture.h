#pragma once

// Helpers for the progress-rule tests of the data store: a recording analytics sink that notes
// how many player-file writes had happened at each call, an offer catalogue, and the shop
// manager that serves it.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/services/analytics_manager.h"
#include "game/services/shop_manager.h"
#include "platform/analytics/game_analytics_client.h"
#include "tests/game/app_data_fixture.h"

namespace game::testing {

// Attaches a recording game-events client to the analytics manager for the fixture's life,
// noting how many player-file writes had happened when each event came.
class RecordingStoreAnalytics : public platform::GameAnalyticsClient {
 public:
  explicit RecordingStoreAnalytics(const AppDataFixture& fixture) : fixture_(fixture) {
    AnalyticsManager::UseClients(this, nullptr);
  }
  ~RecordingStoreAnalytics() override { AnalyticsManager::UseClients(nullptr, nullptr); }

  void Initialize() override {}
  void SendProgressionEvent(const platform::ProgressionEvent&) override { Note("progression"); }
  void SendDesignEvent(const platform::DesignEvent& event) override { Note(event.eventId); }
  void SendBusinessEvent(const platform::BusinessEvent& event) override {
    Note(fmt::format("business {} {} {} {}", event.currency, event.amount, event.itemType,
                     event.itemId));
  }
  void SendAdEvent(const platform::AdEvent&) override { Note("ad"); }

  std::vector<std::string> calls;
  // The fixture's write count when each event came.
  std::vector<int> writesAtCall;

 private:
  void Note(std::string call) {
    calls.push_back(std::move(call));
    writesAtCall.push_back(fixture_.writes());
  }
  const AppDataFixture& fixture_;
};

inline OfferPackData Pack(std::string id, OfferPackType type, int collection, float duration,
                          float coolDown) {
  OfferPackData pack;
  pack.productId = std::move(id);
  pack.OfferPackType = type;
  pack.NumberOfCollection = collection;
  pack.Duration = duration;
  pack.CoolDown = coolDown;
  pack.AmountGem = 10;
  pack.DiscountPrice = 2.5f;
  return pack;
}

inline ProductData Product(std::string id, ShopType type, float price = 1.0f) {
  ProductData product;
  product.productId = std::move(id);
  product.shopType = type;
  product.price = price;
  product.amount = 100;
  return product;
}

// The "myket" catalogue: six gold and six gem products, and packs of every offer type:
// starter 48 h, converter 24 h, Small and Medium two each (24 h on, 12 h off), Big 24 h on
// and 12 h off, return 72 h.
inline MarketConfig OfferMarket() {
  MarketConfig market;
  market.marketId = "myket";
  for (int i = 0; i < 6; ++i) {
    market.goldProducts.push_back(Product(fmt::format("gold{}", i), ShopType::Golds));
    market.gemProducts.push_back(Product(fmt::format("gem{}", i), ShopType::Gems));
  }
  market.OfferPacks = {
      Pack("starter", OfferPackType::Starter, 1, 48, 0),
      Pack("converter", OfferPackType::Converter, 1, 24, 12),
      Pack("small1", OfferPackType::Small, 1, 24, 12),
      Pack("small2", OfferPackType::Small, 2, 30, 12),
      Pack("medium2", OfferPackType::Medium, 2, 24, 12),
      Pack("medium1", OfferPackType::Medium, 1, 24, 12),
      Pack("big1", OfferPackType::Big, 1, 24, 12),
      Pack("return", OfferPackType::Return, 1, 72, 0),
  };
  return market;
}

inline ShopManager& AddShop(AppDataFixture& f) {
  return f.world.CreateObject("Shop").AddComponent<ShopManager>(f.config.markets);
}

inline std::vector<std::string> Ids(const std::vector<OfferPackData>& packs) {
  std::vector<std::string> ids;
  for (const OfferPackData& pack : packs)
    ids.push_back(pack.productId);
  return ids;
}

}  // namespace game::testing
