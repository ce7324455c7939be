/*
 * Picks up to three products of one currency from the active store's catalogue, puts them in the
 * item slots and slides the popup in. SetData also keeps the currency, which OnOpenShopClick reads
 * later to choose the shop tab. InitView has to run before SetData, because the slides are given
 * the resting place it records.
 */
#include "game/shop_ui/popup_mini_shop.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/home/main_ui.h"
#include "game/services/audio_manager.h"
#include "game/services/shop_manager.h"
#include "game/shop_ui/shop_item.h"

namespace game {

namespace {

// The catalogue positions to show: 0, 1 and 3, or as many of the first ones as a shorter list
// holds.
std::vector<int> ShownPositions(int listSize) {
  constexpr int kShown = static_cast<int>(std::size(PopupMiniShop::kShownProducts));
  // The last position shown is 3, so the full set needs at least four products: a list of 4 gives
  // 0, 1, 3, a list of 3 gives 0, 1, 2, and an empty list gives no positions.
  if (listSize > PopupMiniShop::kShownProducts[kShown - 1]) {
    return {std::begin(PopupMiniShop::kShownProducts), std::end(PopupMiniShop::kShownProducts)};
  }
  std::vector<int> positions;
  for (int i = 0; i < std::min(listSize, kShown); ++i)
    positions.push_back(i);
  return positions;
}

}  // namespace

void PopupMiniShop::InitView() {
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
  BindClick(openShopButton, *this, &PopupMiniShop::OnOpenShopClick);
  BindClick(closeButton, *this, &PopupMiniShop::OnCloseClick);
}

void PopupMiniShop::SetData(TypeCurrency currency) {
  typeCurrency_ = currency;
  const bool gem = currency == TypeCurrency::Gem;
  if (engine::LocalizedLabel* title = titleText.get()) {
    title->SetKey(gem ? kTitleGemKey : kTitleGoldKey);
    title->Refresh();
  }
  const ShopManager* shop = ShopManager::Instance(world());
  const MarketConfig* market = shop != nullptr ? shop->ActiveMarket() : nullptr;
  // Without a catalogue the items are left as they were; the popup still slides in with its new
  // title.
  if (market != nullptr) {
    const std::vector<ProductData>& products = gem ? market->gemProducts : market->goldProducts;
    const std::vector<int> positions = ShownPositions(static_cast<int>(products.size()));
    for (std::size_t slot = 0; slot < shoptems.size(); ++slot) {
      ShopItem* item = shoptems[slot].get();
      if (item == nullptr) continue;
      const bool filled = slot < positions.size();
      if (filled) {
        item->InitView();
        item->SetData(products[static_cast<std::size_t>(positions[slot])]);
      }
      item->gameObject().SetActive(filled);
    }
  }
  motion_.Show(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupMiniShop::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupMiniShop::OnCloseClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  Hide();
}

void PopupMiniShop::OnOpenShopClick() {
  // Hiding comes before the home check, so the popup closes even when there is no home to lead to.
  Hide();
  MainUI* home = MainUI::Instance(world());
  if (home == nullptr) return;
  home->HideExhchangePotion();
  // Gems open tab 2; any other currency opens tab 1.
  home->ShowShopScreen(typeCurrency_ == TypeCurrency::Gem ? 2 : 1);
}

}  // namespace game
