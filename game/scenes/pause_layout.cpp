/*
 * Builds the pause menu and the win-streak warning, each on its own screen, and hands both to the
 * battle's hub. Each builder adds the popup component first, then stores in it pointers to the
 * buttons, texts and images as they are made, and hides the screen at the end. What a press does
 * is not decided here: the components hold the buttons and the layout attaches no listeners.
 */
#include "game/scenes/pause_layout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/popup_confirm_lose_empire_gift.h"
#include "game/battle_ui/popup_pause.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// The battle palette, and this screen's own colours.
using palette::kPanel;
using palette::kTitle;
constexpr engine::Color kWarning{0.95f, 0.5f, 0.45f, 1.0f};
using palette::kGem;

PopupPause& BuildPauseMenu(engine::World& world) {
  RectTransform& screen = Screen(world, "PauseCanvas", "PopupPause");
  auto& pause = screen.gameObject().AddComponent<PopupPause>();
  RectTransform& panel = Place(world, "Panel", screen, {0, 0}, {900, 820});
  Art(world, panel, "ui/pause_panel", kPanel, true);
  pause.popup = &panel;
  Localized(world, panel, "Title", "TITLE_PAUSE", "Paused", 80, {0, 330}, {600, 110}, kTitle);

  // Offsets inside the group are from its own centre: the icon covers -90 to -30 and the text box
  // -30 to 90, so they meet without overlapping.
  RectTransform& balance = Place(world, "Gems", panel, {300, 330}, {200, 80});
  Art(world, Place(world, "Icon", balance, {-60, 0}, {60, 60}), "icons/gem", kGem, false);
  pause.gemValue = &Text(world, balance, "Text", "0", 44, {30, 0}, {120, 80});

  pause.playButton = &PopupButton(world, panel, "Resume", "BUTTON_RESUME", "Resume", {0, 190});
  pause.resetButton =
      &PopupButton(world, panel, "Restart", "BUTTON_RESTART", "Restart", {-190, 60});
  pause.exitButton = &PopupButton(world, panel, "Exit", "BUTTON_EXIT", "Exit", {190, 60});

  // The parts for loading a wave share one parent, so a single switch shows or hides them all
  // without moving the buttons above.
  RectTransform& load = Place(world, "LoadWave", panel, {0, -200}, {820, 300});
  pause.parentLoadWave = &load.gameObject();
  // The key comes from the popup's class, so the label and the code that fills it use the same
  // one.
  pause.loadWaveLocalize = &Localized(world, load, "Title", PopupPause::kLoadWaveKey, "Load wave",
                                      52, {0, 90}, {800, 90}, kTitle);
  pause.loadGemButton =
      &PopupButton(world, load, "LoadGem", "BUTTON_LOAD_WAVE", "Load", {-190, -40});
  RectTransform& price = Place(world, "Price", load, {-190, -130}, {240, 70});
  // The image is kept as well as the price text, unlike the balance's icon above, so the popup can
  // change the currency shown.
  pause.currencyLoadImage =
      &Art(world, Place(world, "Icon", price, {-50, 0}, {56, 56}), "icons/gem", kGem, false);
  pause.loadGemPriceText = &Text(world, price, "Text", "1", 44, {30, 0}, {120, 70});
  pause.loadAdButton =
      &PopupButton(world, load, "LoadAd", "BUTTON_WATCH_AD", "Watch ad", {190, -40});
  // The menu starts with just resume, restart and exit; this section has to be switched on
  // separately from the screen.
  load.gameObject().SetActive(false);

  screen.gameObject().SetActive(false);
  return pause;
}

PopupConfirmLoseEmpireGift& BuildWarning(engine::World& world) {
  RectTransform& screen = Screen(world, "ConfirmLoseEmpireCanvas", "PopupConfirmLoseEmpireGift");
  auto& warning = screen.gameObject().AddComponent<PopupConfirmLoseEmpireGift>();
  RectTransform& panel = Place(world, "Popup", screen, {0, 0}, {900, 640});
  Art(world, panel, "ui/warning_panel", kPanel, true);
  warning.popup = &panel;
  Art(world, Place(world, "Icon", panel, {0, 250}, {110, 110}), "ui/streak_warning", kWarning,
      false);
  Localized(world, panel, "Title", "TITLE_LOSE_EMPIRE_GIFT", "Lose your win streak?", 60, {0, 140},
            {860, 90}, kTitle);
  Localized(world, panel, "Description", "DESCRIPTION_LOSE_EMPIRE_GIFT",
            "These win-streak gifts will be lost.", 40, {0, 60}, {860, 80}, kWarning);
  // The row arranges its children, so the gift pictures are given an index and a size but no
  // offset.
  RectTransform& gifts = Row(world, "Gifts", panel, {0, -60}, {800, 130}, 40.0f);
  for (int i = 0; i < kGiftCount; ++i) {
    // Pictures are added in gift order, so entry i of the list belongs to gift i.
    warning.imagesAbilities.emplace_back(&GiftPicture(world, gifts, i, {120, 120}));
  }
  // Cancel is stored as the close button, so backing out and closing are one action and only the
  // other button confirms the loss.
  warning.sureButton = &PopupButton(world, panel, "Sure", "BUTTON_SURE", "I'm sure", {190, -230});
  warning.closeButton =
      &PopupButton(world, panel, "Close", "BUTTON_CANCEL", "Cancel", {-190, -230});
  screen.gameObject().SetActive(false);
  return warning;
}

}  // namespace

// Both popups come back hidden. A second call would build another pair and point the hub at that
// one, so call it once for each hub.
void BuildPausePopups(engine::World& world, GameUI& ui) {
  // Created in this order so the warning draws, and takes presses, above the menu.
  ui.popupPause = &BuildPauseMenu(world);
  ui.popupConfirmLoseEmpireGift = &BuildWarning(world);
}

}  // namespace game
