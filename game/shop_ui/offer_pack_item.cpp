/*
 * Fills one offer pack's labels, images and prices and keeps its countdown text current. SetData
 * copies the id, prices and duration, so the later price, timer and tap calls work without the
 * original data. Until the shop manager's fetched flag is set, a loading marker replaces the
 * prices and a tap does nothing; the flag's change then calls UpdatePrice. InitView has to run
 * before taps can arrive, while the countdown follows enable and disable.
 */
#include "game/shop_ui/offer_pack_item.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/myket_payment.h"
#include "game/services/shop_manager.h"
#include "game/shop_ui/shop_texts.h"
#include "platform/clock/clock.h"

namespace game {

void OfferPackItem::InitView() {
  BindClick(buyButton, *this, &OfferPackItem::OnBuyClick);
}

void OfferPackItem::SetData(const OfferPackData& data) {
  productId_ = data.productId;
  priceOrginal_ = data.Price;
  priceDiscount_ = data.DiscountPrice;
  discount_ = data.DiscountPercent;
  ShopManager* shop = ShopManager::Instance(world());
  if (shop != nullptr && !shop->IsFetchProduct()) {
    SetActiveLoading(true);
    // The handler holds a Ref instead of `this` and tests it, since the flag may change after the
    // item is gone.
    engine::Ref<OfferPackItem> self(this);
    fetchSubscription_ = shop->SubscribeFetchProduct([self] {
      if (OfferPackItem* item = self.get()) item->UpdatePrice();
    });
  }
  if (engine::LocalizedLabel* title = titleOfferPack.get()) title->SetKey(data.Title);
  if (engine::LocalizedLabel* label = discountText.get()) {
    label->SetKey(kDiscountKey);
    label->SetArguments({DiscountArgument(data.DiscountPercent)});
    label->Refresh();
  }
  // Written even while the marker hides the prices, so the labels do not keep a previous pack's
  // values.
  WritePrices();
  if (engine::Label* gold = amountGoldText.get()) gold->SetText(ShopAmountText(data.AmountGold));
  if (engine::Label* gem = amountGemText.get()) gem->SetText(ShopAmountText(data.AmountGem));
  if (engine::UiImage* image = goldImage.get()) SetSprite(world(), *image, data.GoldSprite);
  if (engine::UiImage* image = gemImage.get()) SetSprite(world(), *image, data.GemSprite);
  // Has to be stored before RefreshTimer reads it, or the text would be worked out from the
  // previous pack's duration.
  durationHours_ = data.Duration;
  RefreshTimer();
}

void OfferPackItem::WritePrices() {
  if (engine::Label* label = priceDiscountText.get()) label->SetText(ShopPriceText(priceDiscount_));
  if (engine::Label* label = priceOrginalText.get()) label->SetText(ShopPriceText(priceOrginal_));
}

void OfferPackItem::RefreshTimer() {
  engine::Label* label = timer.get();
  const AppData* data = AppData::Instance(world());
  if (label == nullptr || data == nullptr) return;
  // Worked out from the stored start time and the clock on each call, not counted down, so a late
  // or missed refresh adds no error.
  const std::int64_t remaining = OfferRemainingTicks(data->userData().startOfferPackTime,
                                                     durationHours_, data->clock().UtcNowTicks());
  label->SetText(OfferCountdownText(remaining));
}

void OfferPackItem::OnEnable() {
  // The check keeps a second countdown loop from starting beside the first.
  if (!countdown_.running()) countdown_ = StartRoutine(Countdown());
}

void OfferPackItem::OnDisable() {
  StopRoutine(countdown_);
  countdown_ = {};
}

// Refreshes before it waits, so a newly enabled item does not show an old time for the first
// minute. The loop has no end of its own; OnDisable stops it.
engine::Routine OfferPackItem::Countdown() {
  for (;;) {
    RefreshTimer();
    co_await engine::WaitRealSeconds(kRefreshSeconds);
  }
}

void OfferPackItem::OnBuyClick() {
  ShopManager* shop = ShopManager::Instance(world());
  // The product id is empty until SetData has been given a pack, so an unfilled item buys nothing.
  if (shop == nullptr || !shop->IsFetchProduct() || productId_.empty()) return;
  if (MyketPayment* myket = shop->myketPayment.get()) myket->PurchaseProduct(productId_);
}

void OfferPackItem::UpdatePrice() {
  SetActiveLoading(false);
  WritePrices();
}

// The marker and the prices are switched as opposites, so they are not shown together.
void OfferPackItem::SetActiveLoading(bool active) {
  if (engine::GameObject* marker = loadingPrice.get()) marker->SetActive(active);
  if (engine::GameObject* prices = parentPrice.get()) prices->SetActive(!active);
}

void OfferPackItem::OnDestroy() {
  fetchSubscription_.Reset();
}

}  // namespace game
