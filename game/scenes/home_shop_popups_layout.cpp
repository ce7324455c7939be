/*
 * Builds the home's offer popup and its potion exchange, each on its own canvas and hidden at the
 * end. Both follow one pattern: add the view component to the screen, draw the panel, fill the
 * view's fields with the pieces and return the view. The offer cards and potion cards come from
 * shared builders; this code decides how many there are and where the offers stand.
 */
#include "game/scenes/home_shop_popups_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/offer_item_layout.h"
#include "game/scenes/palette.h"
#include "game/scenes/potion_exchange_layout.h"
#include "game/shop_ui/popup_exchange_potion.h"
#include "game/shop_ui/offer_pack_item.h"
#include "game/shop_ui/popup_offer_pack.h"
#include "game/shop_ui/potion_item_view.h"

namespace game {

namespace {

using engine::RectTransform;

constexpr const char* kGuidePicture = "guide/vuzuv_ir";
constexpr int kNarrowOffers = 3;
constexpr float kNarrowOfferSpacing = 340;
// Also passed to each card as the total, so the number of cards and their layout change together.
constexpr int kExchangeOffers = 3;

}  // namespace

PopupOfferPack& BuildOfferPackPopup(engine::World& world) {
  RectTransform& screen = Screen(world, "OfferPackCanvas", "PopupOfferPack");
  auto& view = screen.gameObject().AddComponent<PopupOfferPack>();
  RectTransform& panel = Place(world, "Popup", screen, {0, 0}, {1500, 860});
  Art(world, panel, "shop/offer_panel", palette::kPanel, true, ArtFit::Stretch);
  view.popup = &panel;
  Localized(world, panel, "Title", "TITLE_OFFER_POPUP", "Special offer", 64, {0, 370}, {900, 90},
            palette::kTitle);
  // Both fields get the same path, so the guide looks the same whichever of them the popup uses.
  view.vuzuvIR = kGuidePicture;
  view.vuzuvGoogle = kGuidePicture;
  view.vuzuvImage = &Icon(world, panel, "Guide", "", {-560, -40}, {340, 460});

  // Both holders are centred at (170, -40), right of the guide: the picture ends at x = -390 and
  // "Several" begins at -360. They overlap each other, so one has to be hidden while the other
  // shows.
  RectTransform& single = Place(world, "Single", panel, {170, -40}, kWideOfferSize);
  view.singleItemParent = &single.gameObject();
  view.singleOfferPack = &BuildOfferItem(world, single, "Offer", {0, 0}, /*wide=*/true);
  RectTransform& several = Place(world, "Several", panel, {170, -40}, {1060, 620});
  view.multiItemParent = &several.gameObject();
  // The centres come out at -340, 0 and 340. The 1.0 subtracted from `i` is the middle index of
  // three offers, so another count needs another value there to keep the row centred.
  for (int i = 0; i < kNarrowOffers; ++i) {
    view.offerPacks.emplace_back(
        &BuildOfferItem(world, several, "Offer" + std::to_string(i),
                        {(static_cast<float>(i) - 1.0f) * kNarrowOfferSpacing, 0}, /*wide=*/false));
  }
  view.closeButton =
      &ArtButton(world, panel, "Close", "ui/button_close", palette::kButton, {700, 380}, {96, 96});
  // Hidden only after all fields are filled; whoever shows the popup activates this screen object.
  screen.gameObject().SetActive(false);
  return view;
}

PopupExchangePotion& BuildHomePotionExchangePopup(engine::World& world) {
  RectTransform& screen = Screen(world, "HomePotionExchangeCanvas", "PopupExchangePotion");
  auto& view = screen.gameObject().AddComponent<PopupExchangePotion>();
  RectTransform& panel = Place(world, "Popup", screen, {0, 0}, {1100, 620});
  Art(world, panel, "ui/potion_panel", palette::kPanel, true, ArtFit::Stretch);
  view.popup = &panel;
  Localized(world, panel, "Title", "TITLE_EXCHANGE_POTION", "Potions", 72, {0, 240}, {700, 100},
            palette::kTitle);
  for (int slot = 0; slot < kExchangeOffers; ++slot) {
    // Cards are added in slot order, so an index into potionItems is also the card's place in the
    // row.
    view.potionItems.emplace_back(&BuildPotionOfferCard(world, panel, slot, kExchangeOffers));
  }
  view.closeButton =
      &ArtButton(world, panel, "Close", "ui/button_close", palette::kButton, {520, 280}, {96, 96});
  screen.gameObject().SetActive(false);
  return view;
}

}  // namespace game
