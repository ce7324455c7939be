/*
 * Shows an offer for one tower level and hands the purchase to MainUI. SetData only stores the
 * offer; Show reads it, checks ownership and balance, and draws the result, so SetData comes first
 * and Show must run again after either changes.
 */
#include "game/home/upgrade/purchase_tower_ui.h"

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void PurchaseTowerUI::InitView() {
  BindClick(buyTurret, *this, &PurchaseTowerUI::OnClickBuy);
}

void PurchaseTowerUI::SetData(TowerType towerType, int level, TypeCurrency typeCurrency,
                              int price) {
  towerType_ = towerType;
  level_ = level;
  typeCurrency_ = typeCurrency;
  price_ = price;
}

void PurchaseTowerUI::Show() {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // Level 0 has no level before it and skips this check; level 2 needs level 1. The locked case
  // returns before the price, icon and buy button are touched.
  if (level_ > 0 && !data->IsPurchasedTower(towerType_, level_ - 1)) {
    ShowLock(true);
    return;
  }
  ShowLock(false);
  if (engine::UiImage* icon = iconCurrency.get()) {
    SetSprite(world(), *icon, typeCurrency_ == TypeCurrency::Gem ? gemSprite : coinSprite);
  }
  gameObject().SetActive(true);
  // One result drives both the price colour and the button, so a red price goes with a disabled
  // button.
  const bool affordable = Balances{data->coin(), data->gem()}.Afford(typeCurrency_, price_);
  if (engine::Label* text = priceText.get()) {
    text->SetText(std::to_string(price_));
    text->SetColor(affordable ? engine::Color::White() : kShortColor);
  }
  if (engine::Button* buy = buyTurret.get()) buy->SetInteractable(affordable);
  InitView();
}

void PurchaseTowerUI::ShowLock(bool isLock) {
  if (engine::GameObject* lock = panelLock.get()) lock->SetActive(isLock);
  if (engine::GameObject* buy = panelBuy.get()) buy->SetActive(!isLock);
}

void PurchaseTowerUI::Hide() {
  gameObject().SetActive(false);
}

// Sends the offer as stored by SetData. The balance is not looked at again here; Show has already
// turned it into the button's state.
void PurchaseTowerUI::OnClickBuy() {
  if (MainUI* home = MainUI::Instance(world())) {
    home->PurchasedTower(towerType_, level_, typeCurrency_, price_);
  }
}

}  // namespace game
