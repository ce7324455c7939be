/*
 * Builds the potion exchange popup: a panel with the gem and potion balances in its title row, a
 * line of offer cards and a close button. The card builder is a separate function that returns the
 * card's view, and the popup keeps those views in slot order. Amounts and prices start as
 * placeholders, and the card icons have no sprite until the views are filled. The screen is hidden
 * before it is returned.
 */
#include "game/scenes/potion_exchange_layout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/popup_exchange_potion_game_ui.h"
#include "game/data/app_data.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"
#include "game/shop_ui/potion_item_view.h"

namespace game {

namespace {

using engine::RectTransform;

// The battle palette, and this screen's own colours.
using palette::kPanel;
constexpr engine::Color kCard{0.36f, 0.27f, 0.2f, 1.0f};
using palette::kButton;
using palette::kInk;
using palette::kTitle;

// The panel and card sprites are drawn at their layout sizes (tools/make_battle_sprites.py).

// One card per offer; the configuration ships three.
constexpr int kOfferSlots = 3;
// From centre to centre: cards 290 wide leave gaps of 40, and three span 2 * 330 + 290 = 950 of
// the panel's 1100.
constexpr float kCardSpacing = 330.0f;
constexpr const char* kPotionIcon = "shop/potion_1";

}  // namespace

PotionItemView& BuildPotionOfferCard(engine::World& world, RectTransform& parent, int slot,
                                     int slots) {
  // Slots are placed about the middle one: with three, (3 - 1) / 2 is 1, so slots 0, 1 and 2 stand
  // at -330, 0 and 330.
  RectTransform& card =
      Place(world, "Item" + std::to_string(slot), parent,
            {static_cast<float>(slot - (slots - 1) / 2) * kCardSpacing, -40}, {290, 380});
  Art(world, card, "ui/potion_card", kCard, true, ArtFit::Stretch);
  auto& item = card.gameObject().AddComponent<PotionItemView>();
  item.icon = &Icon(world, card, "Icon", "", {0, 80}, {150, 160});
  item.countPotion = &Text(world, card, "Count", "X 0", 48, {0, -30}, {260, 70});
  // The currency icon and the price are children of this button, so they move with it.
  RectTransform& buy = Place(world, "Exchange", card, {0, -130}, {240, 90});
  SlicedArt(world, buy, "ui/popup_button", kButton, kPopupButtonBorder);
  item.exchangeButton = &buy.gameObject().AddComponent<engine::Button>();
  item.currencyIcon = &Icon(world, buy, "Currency", "", {-60, 0}, {56, 56});
  item.priceGem = &Text(world, buy, "Price", "0", 44, {30, 0}, {130, 80}, kInk);
  return item;
}

PopupExchangePotionGameUI& BuildPotionExchangePopup(engine::World& world) {
  RectTransform& viewRect = Screen(world, "PotionExchangeCanvas", "PopupExchangePotion");
  auto& view = viewRect.gameObject().AddComponent<PopupExchangePotionGameUI>();
  // Sits on the screen's root, so it covers the panel and everything in it.
  view.canvasGroup = &viewRect.gameObject().AddComponent<engine::CanvasGroup>();

  RectTransform& panel = Place(world, "Popup", viewRect, {0, 0}, {1100, 620});
  Art(world, panel, "ui/potion_panel", kPanel, true, ArtFit::Stretch);
  view.popup = &panel;
  Localized(world, panel, "Title", "TITLE_EXCHANGE_POTION", "Potions", 72, {0, 240}, {700, 100},
            kTitle);

  // The balances: gems on the left, potions on the right of the title row.
  const AppData* data = AppData::Instance(world);
  // The data store may be absent; the popup is still built then, just without a gem sprite named.
  const std::string gemSprite = data != nullptr ? data->gemSprite() : std::string();
  Icon(world, panel, "GemIcon", gemSprite, {-480, 240}, {60, 60});
  view.gemText = &Text(world, panel, "Gem", "0", 44, {-380, 240}, {140, 70});
  Icon(world, panel, "PotionIcon", kPotionIcon, {320, 240}, {56, 60});
  view.potionText = &Text(world, panel, "Potion", "0", 44, {410, 240}, {120, 70});

  for (int slot = 0; slot < kOfferSlots; ++slot) {
    // Entry i of the list is the card named Item i, so offers can be matched to cards by index.
    view.potionItems.emplace_back(&BuildPotionOfferCard(world, panel, slot, kOfferSlots));
  }

  // Centred 30 inside the panel's top right corner at (550, 310) and 96 wide, so it juts 18 past
  // both edges.
  view.closeButton =
      &ArtButton(world, panel, "Close", "ui/button_close", kButton, {520, 280}, {96, 96});

  viewRect.gameObject().SetActive(false);
  return view;
}

}  // namespace game
