/*
 * Builds the revive offer from top to bottom, heart, title, message, price and two buttons, and
 * stores the parts that change in the view component. The message area holds two alternatives, the
 * plain description and the win-streak warning, of which the description is active at first. The
 * whole screen is left inactive for the view to open.
 */
#include "game/scenes/revive_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/popup_revive_view.h"
#include "game/data/app_data.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// The battle palette, and this popup's own colours (plain fills where nothing draws).
using palette::kGold;
using palette::kPanel;
using palette::kTitle;
constexpr engine::Color kHeart{0.85f, 0.26f, 0.23f, 1.0f};
constexpr engine::Color kWarning{0.95f, 0.5f, 0.45f, 1.0f};
constexpr engine::Color kCream{0.96f, 0.94f, 0.89f, 1.0f};

}  // namespace

PopupReviveView& BuildRevivePopup(engine::World& world) {
  RectTransform& viewRect = Screen(world, "ReviveCanvas", "PopupRevive");
  auto& view = viewRect.gameObject().AddComponent<PopupReviveView>();
  RectTransform& panel = Place(world, "Popup", viewRect, {0, 0}, {900, 640});
  Art(world, panel, "ui/revive_panel", kPanel, true);
  view.popup = &panel;
  Art(world, Place(world, "Icon", panel, {0, 232}, {110, 110}), "icons/heart", kHeart, false);
  // The box is more than twice the font size tall, 165 against 76, which leaves room for scripts
  // with tall lines before the text has to shrink.
  ShrinkToFit(Localized(world, panel, "Title", "TITLE_REVIVE", "Revive?", 76, {0, 145}, {820, 165},
                        kTitle));

  // The text sits in a holder of its own so the view can hide it as one object when the warning
  // takes over.
  RectTransform& description = Place(world, "Description", panel, {0, 40}, {820, 130});
  engine::LocalizedLabel& text =
      Localized(world, description, "Text", "DESCRIPTION_REVIVE",
                "The gate has fallen. Stand it up again?", 42, {0, 0}, {820, 130}, kCream);
  ShrinkToFit(text);
  view.parentDescription = &description.gameObject();

  // Shown in the description's place at the first give-up while a win streak runs.
  RectTransform& warning = Place(world, "LoseGift", panel, {0, 20}, {860, 200});
  ShrinkToFit(Localized(world, warning, "Text", "DESCRIPTION_REVIVE_LOSE_GIFT",
                        "Giving up ends your win streak!", 44, {0, 55}, {820, 95}, kWarning));
  RectTransform& gifts = Row(world, "Gifts", warning, {0, -45}, {800, 120}, 24.0f);
  // Pictures are added in gift order, so the index in imagesAbilities is the gift's index.
  for (int i = 0; i < kGiftCount; ++i) {
    view.imagesAbilities.emplace_back(&GiftPicture(world, gifts, i, {110, 110}));
  }
  view.parentLoseGift = &warning.gameObject();
  // The warning overlaps the description's area, so the two must not be active together.
  warning.gameObject().SetActive(false);

  // The price: the currency's icon (gold or gem, set when the offer opens) and the amount.
  RectTransform& price = Place(world, "Price", panel, {0, -125}, {300, 80});
  // App data may be absent; the icon then gets no sprite name and only the gold fallback colour.
  const AppData* data = AppData::Instance(world);
  view.currencyImage = &Art(world, Place(world, "Currency", price, {-60, 0}, {72, 72}),
                            data != nullptr ? data->goldSprite() : std::string(), kGold, false);
  // ShrinkToFit returns the label it was given, so the stored pointer is the amount's own label.
  // The zero is replaced once a price is known.
  view.priceText = &ShrinkToFit(Text(world, price, "Text", "0", 60, {50, 0}, {160, 80}));

  // Giving up is the view's close action, so this popup has no separate cross. The two buttons
  // mirror each other at x -190 and 190.
  view.closeButton = &PopupButton(world, panel, "Close", "BUTTON_GIVE_UP", "Give up", {-190, -235});
  view.reviveButton = &PopupButton(world, panel, "Revive", "BUTTON_REVIVE", "Revive", {190, -235});
  viewRect.gameObject().SetActive(false);
  return view;
}

}  // namespace game
