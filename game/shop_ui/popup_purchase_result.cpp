/*
 * Fills the icons and amounts for a product or an offer pack, then passes to Show, which picks the
 * success or the failure panel and slides the popup in. InitView has to run first, because it
 * records the resting place the slides are given.
 */
#include "game/shop_ui/popup_purchase_result.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/prefabs/sprite_loading.h"
#include "game/shop_ui/shop_texts.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
  if (engine::GameObject* object = ref.get()) object->SetActive(active);
}

}  // namespace

void PopupPurchaseResult::InitView() {
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
  BindClick(continueButton, *this, &PopupPurchaseResult::Hide);
  gameObject().SetActive(false);
  initialised_ = true;
}

void PopupPurchaseResult::ShowSuccessPurchase(const ProductData& product) {
  // Both overloads share the second product's row, so each sets it: without this, a single product
  // shown after an offer pack would still have the pack's gold beside it.
  SetActive(secondProduct, false);
  if (engine::UiImage* icon = iconProduct.get()) SetSprite(world(), *icon, product.icon);
  if (engine::Label* amount = amountProduct.get()) amount->SetText(GroupedNumber(product.amount));
  Show(true);
}

void PopupPurchaseResult::ShowSuccessPurchase(const OfferPackData& offerPackData) {
  SetActive(secondProduct, true);
  if (engine::UiImage* icon = iconProduct.get()) SetSprite(world(), *icon, offerPackData.GemSprite);
  if (engine::Label* amount = amountProduct.get()) {
    amount->SetText(GroupedNumber(offerPackData.AmountGem));
  }
  if (engine::UiImage* icon = secondIconProduct.get()) {
    SetSprite(world(), *icon, offerPackData.GoldSprite);
  }
  if (engine::Label* amount = secondAmountProduct.get()) {
    amount->SetText(GroupedNumber(offerPackData.AmountGold));
  }
  Show(true);
}

// The icons and amounts of an earlier success stay as they were; Show turns the success panel off.
void PopupPurchaseResult::ShowUnSuccessPurchase() {
  Show(false);
}

void PopupPurchaseResult::Show(bool success) {
  // Both panels are set on every call, so a success after a failure does not leave the failure
  // panel on show.
  SetActive(successPanel, success);
  SetActive(unSuccessPanel, !success);
  motion_.Show(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupPurchaseResult::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

}  // namespace game
