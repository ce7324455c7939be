/*
 * Checks which market ShopManager picks as the catalogue from a list of market ids: "myket" first,
 * "googleplay" as the fallback, null when neither is listed. Each test builds its own list and
 * world, and AddShop puts the component in through a scene load.
 */
#include "game/services/shop_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"

namespace game {
namespace {

MarketConfig Market(std::string id) {
  MarketConfig market;
  market.marketId = id;
  market.marketName = "market " + id;
  return market;
}

// The returned shop reads the caller's list itself, not a copy, so the tests declare the list
// before the world and it is destroyed after it.
ShopManager& AddShop(engine::testing::TestWorld& world, const MarketResources& markets) {
  ShopManager* shop = nullptr;
  world.LoadScene("Splash", [&](engine::World& w) {
    shop = &w.CreateObject("Shop").AddComponent<ShopManager>(markets);
  });
  return *shop;
}

TEST(ShopManager, ActiveMarketIsTheActiveStoresCatalogue) {
  const MarketResources markets{{Market("googleplay"), Market("myket")}};
  engine::testing::TestWorld world;
  ShopManager& shop = AddShop(world, markets);
  ASSERT_NE(shop.ActiveMarket(), nullptr);
  // The id decides, not the order: "myket" wins from index 1 although "googleplay" stands before
  // it.
  EXPECT_EQ(shop.ActiveMarket(), &markets.markets[1]);
  EXPECT_EQ(SingletonBase<ShopManager>::Instance(world), &shop);

  // The component survives scene loads with its choice.
  world.LoadScene("MainUI", [](engine::World& w) { w.CreateObject("Home"); });
  EXPECT_EQ(SingletonBase<ShopManager>::Instance(world), &shop);
  EXPECT_EQ(shop.ActiveMarket(), &markets.markets[1]);
}

TEST(ShopManager, WithoutTheActiveStoreEveryReadFindsTheFallback) {
  MarketResources markets{{Market("bazaar"), Market("googleplay"), Market("googleplay")}};
  engine::testing::TestWorld world;
  ShopManager& shop = AddShop(world, markets);
  EXPECT_EQ(shop.ActiveMarket(), &markets.markets[1]);
  // Looked up anew on each read, never kept: the first "googleplay" market wins each time.
  markets.markets[1].marketId = "other";
  EXPECT_EQ(shop.ActiveMarket(), &markets.markets[2]);
}

TEST(ShopManager, WithNeitherMarketThereIsNoCatalogue) {
  const MarketResources markets{{Market("bazaar")}};
  engine::testing::TestWorld world;
  // "bazaar" matches neither id, and the manager does not fall back to whatever market is listed.
  EXPECT_EQ(AddShop(world, markets).ActiveMarket(), nullptr);
}

}  // namespace
}  // namespace game
