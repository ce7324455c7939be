/*
 * Follows one shop card from before the store has started, when it shows a loading marker and
 * ignores purchases, to after, when it shows a price and sends requests. The scene callback is the
 * "before" and the lines after LoadScene are the "after". The fake billing records the requests in
 * both phases.
 */
#include "game/shop_ui/shop_item.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "game/services/myket_payment.h"
#include "game/services/shop_manager.h"
#include "platform/billing/fake_myket_billing.h"

namespace game {
namespace {

TEST(ShopItem, WaitsForPricesBeforeItTakesATap) {
  platform::FakeMyketBilling myket;
  // An empty list is enough, because the card gets its product through SetData and not from a
  // market.
  const MarketResources markets;
  engine::testing::TestWorld world;
  ShopItem* item = nullptr;
  engine::GameObject* marker = nullptr;
  engine::Label* price = nullptr;
  ProductData product;
  product.productId = "gem_pack_1";
  product.amount = 1500;
  product.price = 59000;
  world.LoadScene("Shop", [&](engine::World& w) {
    engine::GameObject& store = w.CreateObject("ShopManager");
    auto& payment = store.AddComponent<MyketPayment>(myket);
    // The payment component is added first so that it can be linked here, while the scene is still
    // being built.
    store.AddComponent<ShopManager>(markets).myketPayment = &payment;
    auto& card = engine::RectTransform::Create(w, "Card", nullptr);
    item = &card.gameObject().AddComponent<ShopItem>();
    marker = &engine::RectTransform::Create(w, "Loading", &card).gameObject();
    price = &engine::RectTransform::Create(w, "Price", &card)
                 .gameObject()
                 .AddComponent<engine::Label>();
    item->loadingPrice = marker;
    item->priceText = price;
    item->amountText = &engine::RectTransform::Create(w, "Amount", &card)
                            .gameObject()
                            .AddComponent<engine::Label>();
    // Filled before the store has started: prices are not ready.
    item->SetData(product);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(price->gameObject().activeSelf());
    // With prices still loading the call must leave the billing untouched.
    item->OnPurchase();
    EXPECT_TRUE(myket.purchaseRequests.empty());
  });
  // The store started: the flag turned and the price shows.
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_TRUE(price->gameObject().activeSelf());
  // SetData is not called again: the card itself swaps the marker for the price once prices are
  // ready.
  EXPECT_EQ(price->text(), "59,000");
  EXPECT_EQ(item->amountText->text(), "X 1,500");
  item->OnPurchase();
  EXPECT_EQ(myket.purchaseRequests, std::vector<std::string>{"gem_pack_1"});
}

}  // namespace
}  // namespace game
