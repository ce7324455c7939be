/*
 * Builds the start-up screen and the language popup, which the settings screen uses as well. The
 * start-up builder lays a full-size picture, the game's title and a hidden start button on one
 * canvas, then builds the popup on another and links it to the splash component. The popup builder
 * sets its sprite names and panel before calling the helper that makes one button per language
 * code. That helper takes each language's own name from the localization table when there is one.
 */
#include "game/scenes/startup_layout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/home/settings/popup_language.h"
#include "game/home/startup/splash_screen.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;

constexpr engine::Color kSky{0.55f, 0.78f, 0.93f, 1.0f};
constexpr engine::Color kLanguageOff{0.94f, 0.88f, 0.74f, 1.0f};
constexpr engine::UiImage::Border kButtonBorder{32, 32, 32, 32};
constexpr engine::Vec2 kLanguageButtonSize{400, 104};

// The ten buttons in two columns, in the popup's order; each names its language in that
// language, in that language's font.
void LanguageButtons(engine::World& world, RectTransform& panel, PopupLanguage& popup) {
  // May be null when the world has no localization system; the buttons are still built, with the
  // language codes as captions.
  const engine::Localization* strings = world.GetSystem<engine::Localization>();
  for (std::size_t i = 0; i < PopupLanguage::kLanguageCodes.size(); ++i) {
    const std::string code(PopupLanguage::kLanguageCodes[i]);
    const float x = i % 2 == 0 ? -215.0f : 215.0f;
    // Integer division gives two buttons the same row: indices 0 and 1 are at y 170, and index 9
    // is in the right column at 170 - 4 * 112 = -278. Its lower edge at -330 stays inside the
    // panel's half height of 380; a sixth row would not fit.
    const float y = 170.0f - static_cast<float>(i / 2) * 112.0f;
    RectTransform& rect = Place(world, "Language_" + code, panel, {x, y}, kLanguageButtonSize);
    // Every button starts with the unselected look; marking the current language is left to the
    // popup.
    engine::UiImage& image =
        SlicedArt(world, rect, popup.deSelectLanguageSprite, kLanguageOff, kButtonBorder);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    // Filled in the order of kLanguageCodes, so an image's index is also its language's index.
    // Skipping a code in this loop would shift all that follow.
    popup.imagesButtons.emplace_back(&image);
    // The code is the fallback caption, kept both without a localization system and when the table
    // has no entry for it.
    std::string name = code;
    if (strings != nullptr) {
      if (const engine::LocaleInfo* locale = strings->table().FindLocale(code)) {
        name = locale->nativeName;
      }
    }
    engine::Label& label =
        Text(world, rect, "Caption", name, 46, {0, 2}, kLanguageButtonSize, kInk);
    // Ties the caption to its button's language rather than the one in use, so the Arabic name is
    // drawn as Arabic even while the game is in English.
    label.SetLocale(code);
    engine::Ref<engine::Button> ref(&button);
    // The popup also has a named reference for each language. A code added to kLanguageCodes gets
    // a button and an image, but needs a line here before a named reference points to it.
    if (code == "fa") popup.persianButton = ref;
    if (code == "en") popup.englishButton = ref;
    if (code == "ja") popup.japanButton = ref;
    if (code == "zh-CN") popup.chinaButton = ref;
    if (code == "de") popup.germanButton = ref;
    if (code == "ar") popup.arabicButton = ref;
    if (code == "ru") popup.russianButton = ref;
    if (code == "pt") popup.portugueseButton = ref;
    if (code == "tr") popup.turkeyButton = ref;
    if (code == "es") popup.espanishButton = ref;
  }
}

}  // namespace

PopupLanguage& BuildPopupLanguage(engine::World& world, const char* canvasName) {
  RectTransform& screen = Screen(world, canvasName, "PopupLanguage");
  auto& popup = screen.gameObject().AddComponent<PopupLanguage>();
  popup.selectLanguageSprite = "home/language_button_on";
  popup.deSelectLanguageSprite = "home/language_button";
  RectTransform& panel = Place(world, "Panel", screen, {0, 50}, {1000, 760});
  Art(world, panel, "home/panel_language", kPanel, true, ArtFit::Stretch);
  popup.popup = &panel;
  // The panel's place in the layout, {0, 50}, read back so that the popup knows where it rests
  // once shown.
  popup.mainPosition = panel.anchoredPosition();
  Localized(world, panel, "Title", "TITLE_LANGUAGE", "Language", 64, {0, 300}, {700, 100}, kTitle);
  RectTransform& close = Place(world, "Close", panel, {452, 332}, {110, 110});
  auto& closeImage = Art(world, close, "home/button_close", kButton);
  auto& closeButton = close.gameObject().AddComponent<engine::Button>();
  closeButton.SetTargetGraphic(&closeImage);
  popup.closeButton = &closeButton;
  // Must come after the sprite names are set, since the buttons take deSelectLanguageSprite from
  // the popup as they are made.
  LanguageButtons(world, panel, popup);
  screen.gameObject().SetActive(false);
  return popup;
}

SplashScreen& BuildStartupScreen(engine::World& world, platform::Device& device) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "SplashCanvas");
  RectTransform& root = canvas.rectTransform();
  RectTransform& picture = Place(world, "Picture", root, {}, {}, kCentre);
  // Replaces the empty size given above: the picture covers the whole canvas whatever the screen's
  // shape.
  picture.StretchToParent();
  Art(world, picture, "home/splash", kSky, false, ArtFit::Stretch);
  RectTransform& ribbon = Place(world, "Title", root, {0, 250}, {1100, 250});
  Art(world, ribbon, "home/title_ribbon", kButton, false);
  engine::LocalizedLabel& name =
      Localized(world, ribbon, "Text", "TITLE_GAME", "Gatehold", 120, {0, 18}, {900, 170}, kInk);
  // The title is translated, so a longer name shrinks to fit the ribbon. Bold is set on the Label
  // that shares the object.
  ShrinkToFit(name).gameObject().GetComponent<engine::Label>()->SetBold(true);
  auto& splash = canvas.gameObject().AddComponent<SplashScreen>(device);

  // Anchored to the middle of the canvas's bottom edge, so it stays 30 above that edge on screens
  // of different heights.
  RectTransform& start = Place(world, "TapToStart", root, {0, 30}, {640, 140}, {0.5f, 0.0f});
  engine::UiImage& startImage = SlicedArt(world, start, "ui/popup_button", kButton, kButtonBorder);
  auto& startButton = start.gameObject().AddComponent<engine::Button>();
  startButton.SetTargetGraphic(&startImage);
  Localized(world, start, "Caption", "TAP_TO_START", "Tap to start", 60, {0, 4}, {600, 130}, kInk);
  // The button's whole object is switched off, caption included; the splash component reaches it
  // through tapToStartButton to show it.
  start.gameObject().SetActive(false);
  splash.tapToStartButton = &startButton;

  splash.popupLanguage = &BuildPopupLanguage(world, "LanguageCanvas");
  return splash;
}

}  // namespace game
