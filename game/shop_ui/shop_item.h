#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/market_resources.h"

namespace game {

// One product of the shop screen or the mini shop: its icon, amount and price, and a store
// purchase when tapped. Until the shop manager's products-fetched flag is set it shows its
// loading marker and ignores taps. Which kind a slot holds (plain, gold, gem) is scene data.
class ShopItem : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::Label> amountText;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::GameObject> loadingPrice;

  // The product shown.
  std::string productId;
  int amount = 0;
  float price = 0.0f;

  // Binds the purchase button, dropping earlier handlers.
  void InitView();
  // Shows `product`: icon, "X " and the amount, the price.
  virtual void SetData(const ProductData& product);
  // Prices are ready: the marker goes and the price shows.
  void UpdatePrice();
  void SetActiveLoading(bool active);
  std::string GetPrice() const;
  void OnPurchase();

  bool hasProduct() const { return !productId.empty(); }

 protected:
  void OnDestroy() override;

 private:
  engine::Subscription fetchSubscription_;
};

// A gold slot: the amount in plain digits and " Gold".
class GoldShopItem : public ShopItem {
 public:
  void SetData(const ProductData& product) override;
};

// A gem slot: the amount in plain digits and " Gem".
class GemShopItem : public ShopItem {
 public:
  void SetData(const ProductData& product) override;
};

}  // namespace game
