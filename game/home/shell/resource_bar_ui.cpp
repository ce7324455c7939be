/*
 * Writes the three balances as text and turns taps on the bar into calls on the home's MainUI. It
 * keeps no balances of its own, so the counters show what the last SetData passed.
 */
#include "game/home/shell/resource_bar_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/shell/home_rules.h"

namespace game {

namespace {

constexpr int kGemShopTab = 2;

}  // namespace

void ResourceBarUI::InitView() {
  BindClick(shopGoldButton, *this, &ResourceBarUI::GoToShopGold);
  BindClick(shopGemButton, *this, &ResourceBarUI::GoToShopGem);
  BindClick(potionButton, *this, &ResourceBarUI::ShowExchangePotion);
}

void ResourceBarUI::SetData(std::int64_t coin, std::int64_t gem, std::int64_t potion) {
  if (engine::Label* label = coinText.get()) label->SetText(std::to_string(coin));
  if (engine::Label* label = gemText.get()) label->SetText(std::to_string(gem));
  if (engine::Label* label = potionText.get()) label->SetText(std::to_string(potion));
}

// The shop tab depends on the tutorial level at the moment of the tap, so the player's record is
// needed here as well as the home; without either the tap does nothing.
void ResourceBarUI::GoToShopGold() {
  const AppData* data = AppData::Instance(world());
  MainUI* home = MainUI::Instance(world());
  if (data == nullptr || home == nullptr) return;
  home->ShowShopScreen(GoldShortcutShopTab(data->userData().levelTutorial));
}

void ResourceBarUI::GoToShopGem() {
  if (MainUI* home = MainUI::Instance(world())) home->ShowShopScreen(kGemShopTab);
}

// The home opens the exchange; with no home in the world the tap is dropped.
void ResourceBarUI::ShowExchangePotion() {
  if (MainUI* home = MainUI::Instance(world())) home->ShowExchangePotion();
}

void ResourceBarUI::Show() {
  gameObject().SetActive(true);
}

void ResourceBarUI::Hide() {
  gameObject().SetActive(false);
}

}  // namespace game
