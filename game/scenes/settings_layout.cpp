/*
 * Builds two hidden popups, the settings screen and the rating prompt, and hands each one's
 * controls to its component. Each builder follows one path: make a canvas and screen, add the
 * component to the screen object, place a panel and its parts, store pointers to them, then switch
 * the screen off. The settings builder then makes a language popup on a second canvas and links it
 * to the settings component.
 */
#include "game/scenes/settings_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/home/settings/popup_language.h"
#include "game/home/settings/popup_rate.h"
#include "game/home/settings/setting_ui.h"
#include "game/scenes/home_popup_parts.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"
#include "game/scenes/startup_layout.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kTitle;

// A volume line: its icon, its caption and its slider over 0..1.
engine::Slider& Volume(engine::World& world, RectTransform& panel, const std::string& name,
                       const std::string& key, const std::string& caption, float y) {
  RectTransform& line = Place(world, name, panel, {0, y}, {900, 140});
  // The name serves both as the object's name and as the sprite's, so "music" loads
  // "settings/music"; renaming a line needs a picture of the same name.
  Icon(world, line, "Icon", "settings/" + name, {-380, 0}, {110, 110});
  Localized(world, line, "Caption", key, caption, 40, {-60, 38}, {500, 60}, engine::Color::White());
  engine::Slider& slider = Bar(world, line, "Slider", {60, -28}, {620, 44}, "settings/slider_back",
                               "settings/slider_fill", "settings/slider_handle", true);
  slider.SetRange(0.0f, 1.0f);
  return slider;
}

}  // namespace

SettingUI& BuildSettingUI(engine::World& world) {
  RectTransform& screen = Screen(world, "SettingCanvas", "SettingUI");
  auto& settings = screen.gameObject().AddComponent<SettingUI>();
  RectTransform& panel = PopupPanel(world, screen, "home/panel_settings", {0, 0}, {1100, 760});
  settings.panel = &panel;
  // Taken from the panel as placed, so the stored rest position follows if the offset above
  // changes; it must be read before anything moves the panel.
  settings.mainPosition = panel.anchoredPosition();
  Localized(world, panel, "Title", "TITLE_SETTINGS", "Settings", 72, {0, 300}, {800, 100}, kTitle);
  // Each line is 140 high, so this one spans 80 to 220 and the effects line at -10 spans -80 to
  // 60, leaving a gap of 20.
  settings.musicSlider = &Volume(world, panel, "music", "TITLE_MUSIC", "Music", 150);
  settings.effectSlider = &Volume(world, panel, "effect", "TITLE_EFFECTS", "Effects", -10);
  settings.languageButton =
      &PopupButton(world, panel, "Language", "TITLE_LANGUAGE", "Language", {0, -170}, {440, 110});
  settings.backButton =
      &PopupButton(world, panel, "Back", "BUTTON_BACK", "Back", {0, -300}, {320, 110});
  screen.gameObject().SetActive(false);
  // Not a child of the settings screen, so it carries its own active state and must be shown and
  // hidden separately.
  settings.popupLanguage = &BuildPopupLanguage(world, "SettingLanguageCanvas");
  return settings;
}

PopupRate& BuildPopupRate(engine::World& world) {
  RectTransform& screen = Screen(world, "RateCanvas", "PopupRate");
  auto& rate = screen.gameObject().AddComponent<PopupRate>();
  // Both names are set before the stars are made, because the loop below reads the yellow one for
  // its icons.
  rate.yellowStar = "settings/star_yellow";
  rate.whiteStar = "settings/star_white";
  RectTransform& panel = PopupPanel(world, screen, "home/panel_rate", {0, 0}, {1000, 640});
  rate.popupgameObject = &panel.gameObject();
  Localized(world, panel, "Title", "TITLE_RATE", "Enjoying the game?", 60, {0, 230}, {860, 90},
            kTitle);
  for (int i = 0; i < 5; ++i) {
    // Spaced 150 apart around the panel's centre: x runs -300, -150, 0, 150, 300. The names count
    // from Star1 to Star5, and no pointer to the stars is stored here.
    Icon(world, panel, "Star" + std::to_string(i + 1), rate.yellowStar,
         {-300.0f + 150.0f * static_cast<float>(i), 90}, {130, 130});
  }
  engine::LocalizedLabel& text = Localized(world, panel, "Description", "DESCRIPTION_RATE", "", 36,
                                           {0, -40}, {860, 110}, engine::Color::White());
  // Wrapping belongs to the Label beside the LocalizedLabel on the same object, so it is fetched
  // from there; the description may then run over several lines of its 860-wide box.
  text.gameObject().GetComponent<engine::Label>()->SetWrap(true);
  rate.laterButton =
      &PopupButton(world, panel, "Later", "BUTTON_LATER", "Later", {-200, -220}, {320, 110});
  rate.submitButton =
      &PopupButton(world, panel, "Submit", "BUTTON_RATE", "Rate", {200, -220}, {320, 110});
  screen.gameObject().SetActive(false);
  return rate;
}

}  // namespace game
