/*
 * Shows one product and turns its tap into a store purchase. SetData keeps the id, amount and
 * price, then fills the widgets; if the products are not fetched yet it also puts up the loading
 * marker and subscribes to the fetch, which ends in UpdatePrice. The gold and gem kinds run the
 * same path and replace just the amount text.
 */
#include "game/shop_ui/shop_item.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/myket_payment.h"
#include "game/services/shop_manager.h"
#include "game/shop_ui/shop_texts.h"

namespace game {

void ShopItem::InitView() {
  BindClick(purchaseButton, *this, &ShopItem::OnPurchase);
}

void ShopItem::SetData(const ProductData& product) {
  productId = product.productId;
  amount = product.amount;
  price = product.price;
  ShopManager* shop = ShopManager::Instance(world());
  if (shop != nullptr && !shop->IsFetchProduct()) {
    SetActiveLoading(true);
    engine::Ref<ShopItem> self(this);
    fetchSubscription_ = shop->SubscribeFetchProduct([self] {
      if (ShopItem* item = self.get()) item->UpdatePrice();
    });
  }
  if (engine::UiImage* image = icon.get()) SetSprite(world(), *image, product.icon);
  // Written even while the loading marker hides the label; UpdatePrice writes it again from the
  // stored price before the player sees it.
  if (engine::Label* label = priceText.get()) label->SetText(GetPrice());
  if (engine::Label* label = amountText.get()) label->SetText(ShopAmountText(amount));
}

void ShopItem::UpdatePrice() {
  SetActiveLoading(false);
  if (engine::Label* label = priceText.get()) label->SetText(GetPrice());
}

void ShopItem::SetActiveLoading(bool active) {
  if (engine::GameObject* marker = loadingPrice.get()) marker->SetActive(active);
  // The label's state is the inverse of the marker's, so the two share the spot without showing
  // together.
  if (engine::Label* label = priceText.get()) label->gameObject().SetActive(!active);
}

std::string ShopItem::GetPrice() const {
  return ShopPriceText(price);
}

void ShopItem::OnPurchase() {
  ShopManager* shop = ShopManager::Instance(world());
  // A tap does nothing before the fetch is done or on a slot that was never given a product id.
  if (shop == nullptr || !shop->IsFetchProduct() || productId.empty()) return;
  if (MyketPayment* myket = shop->myketPayment.get()) myket->PurchaseProduct(productId);
}

void ShopItem::OnDestroy() {
  // The shop manager outlives the scene; the subscription must not.
  fetchSubscription_.Reset();
}

void GoldShopItem::SetData(const ProductData& product) {
  ShopItem::SetData(product);
  // Must follow the base call, which writes the plain form into the same label: 1500 goes from "X
  // 1,500" to "1500 Gold".
  if (engine::Label* label = amountText.get()) label->SetText(GoldAmountText(amount));
}

void GemShopItem::SetData(const ProductData& product) {
  ShopItem::SetData(product);
  if (engine::Label* label = amountText.get()) label->SetText(GemAmountText(amount));
}

}  // namespace game
