#include "game/scenes/hud_layout.h"

#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/source_bar_ui.h"
#include "game/battle_ui/top_button_action.h"
#include "game/scenes/ability_bar_layout.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// The battle palette, and this screen's own colours.
constexpr engine::Color kPlate{0.27f, 0.2f, 0.15f, 1.0f};
using palette::kButton;
using palette::kInk;
constexpr engine::Color kRibbon{0.85f, 0.26f, 0.23f, 1.0f};
constexpr engine::Color kCream{0.97f, 0.93f, 0.82f, 1.0f};
constexpr engine::Color kHeart{0.86f, 0.25f, 0.22f, 1.0f};
constexpr engine::Color kCoin = palette::kGold;
constexpr engine::Color kFlag{0.85f, 0.85f, 0.9f, 1.0f};
constexpr engine::Color kSkull{0.95f, 0.95f, 0.9f, 1.0f};
// A button that takes no presses is drawn darker, icon and all (the icons are part of the
// buttons' sprites); opaque, so the map does not show through it.
constexpr engine::Button::Colors kButtonColors{
    engine::Color::White(), {0.8f, 0.8f, 0.8f, 1.0f}, {0.58f, 0.58f, 0.58f, 1.0f}};
// Border of the sliced gold button, in its SVG pixels (tools/make_battle_sprites.py); the
// plates and ribbons are drawn at their layout sizes (tools/make_hud_sprites.py).
constexpr engine::UiImage::Border kButtonBorder{32, 32, 32, 32};

constexpr engine::Vec2 kBarSize{780, 104};
constexpr float kCounterWidth = 260;  // one of the bar's three sections
constexpr engine::Vec2 kIconSize{80, 80};
constexpr engine::Vec2 kBoostSize{52, 52};
constexpr engine::Color kBoostFallback{0.25f, 0.6f, 0.29f, 1.0f};
constexpr engine::Vec2 kTopButtonSize{108, 108};
constexpr float kTopButtonStep = 124;
// Where the resource bar and the skull plate stand from the top-left corner, and the top
// buttons from the top-right one.
constexpr engine::Vec2 kBarOffset{24, 20};
constexpr engine::Vec2 kSkullOffset{24, 136};
constexpr float kTopButtonsRight = 24;
constexpr float kTopButtonsTop = 18;
constexpr int kTopButtonCount = 5;
constexpr engine::Vec2 kNextWaveSize{330, 104};
constexpr engine::Vec2 kToastSize{620, 120};

// A one-line label that shrinks to fit its box (long languages, large counts).
engine::Label& ShrinkingText(RectTransform& rect, const std::string& text, int size,
                             engine::Color color, bool bold = false,
                             engine::HorizontalAlign align = engine::HorizontalAlign::Center) {
  auto& label = rect.gameObject().AddComponent<engine::Label>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAutoSize(true, size / 2, size);
  label.SetWrap(false);
  label.SetBold(bold);
  label.SetColor(color);
  label.SetAlignment(align, engine::VerticalAlign::Middle);
  label.SetRaycastTarget(false);
  return label;
}

// A label showing `key` of the "Localization" table; `text` stands until the table is read.
engine::Label& ShrinkingLocalized(RectTransform& rect, const std::string& key,
                                  const std::string& text, int size, engine::Color color) {
  engine::Label& label = ShrinkingText(rect, text, size, color, true);
  rect.gameObject().AddComponent<engine::LocalizedLabel>().SetKey(key);
  return label;
}

// One section of the resource bar: its icon, then its number.
engine::Label& Counter(engine::World& world, RectTransform& plate, const std::string& name, float x,
                       std::string_view icon, engine::Color fallback) {
  RectTransform& box = Place(world, name, plate, {x, 0}, {kCounterWidth, kBarSize.y}, {0, 0.5f});
  Art(world, Place(world, "Icon", box, {22, 0}, kIconSize, {0, 0.5f}), icon, fallback, false);
  RectTransform& text = Place(world, "Text", box, {-16, 2}, {142, 80}, {1, 0.5f});
  return ShrinkingText(text, "0", 50, engine::Color::White(), true, engine::HorizontalAlign::Left);
}

engine::Button& TopButton(engine::World& world, RectTransform& parent, const std::string& name,
                          int slot, std::string_view sprite, engine::UiImage** face = nullptr) {
  RectTransform& rect =
      Place(world, name, parent,
            {-kTopButtonsRight - kTopButtonStep * static_cast<float>(slot), -kTopButtonsTop},
            kTopButtonSize, {1, 1});
  engine::UiImage& image = Art(world, rect, sprite, kButton, true);
  if (face != nullptr) *face = &image;
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.SetColors(kButtonColors);
  return button;
}

void BuildSourceBar(engine::World& world, RectTransform& root, GameUI& ui) {
  RectTransform& bar =
      Place(world, "SourceBar", root, {kBarOffset.x, -kBarOffset.y}, kBarSize, {0, 1});
  Art(world, bar, "ui/hud_bar", kPlate, false);
  auto& source = bar.gameObject().AddComponent<SourceBarUI>();
  source.healthText = &Counter(world, bar, "Health", 0, "icons/heart", kHeart);
  source.cointText = &Counter(world, bar, "Coin", kCounterWidth, "icons/coin", kCoin);
  // The money boost's badge over the coin counter's icon while it runs.
  RectTransform& boost =
      Place(world, "BoostCoin", bar, {kCounterWidth + 62, 30}, kBoostSize, {0, 0.5f});
  Art(world, boost, "consumables/boost_money", kBoostFallback, false);
  boost.gameObject().SetActive(false);
  source.boostCoin = &boost.gameObject();
  source.waveText = &Counter(world, bar, "Wave", 2 * kCounterWidth, "icons/wave", kFlag);
  // The dungeon's skulls hang under the bar on a plate of their own.
  RectTransform& skulls = Place(world, "Skulls", root, {kSkullOffset.x, -kSkullOffset.y},
                                {kCounterWidth, kBarSize.y}, {0, 1});
  Art(world, skulls, "ui/hud_plate", kPlate, false);
  source.skullParent = &skulls.gameObject();
  source.skullText = &Counter(world, skulls, "Skull", 0, "icons/skull", kSkull);
  ui.sourceBarUI = &source;
}

void BuildTopButtons(engine::World& world, RectTransform& root, GameUI& ui) {
  auto& buttons = root.gameObject().AddComponent<TopButtonAction>();
  buttons.pauseSprite = "ui/button_pause";
  buttons.playSprite = "ui/button_play";
  engine::UiImage* pauseFace = nullptr;
  buttons.pauseButton = &TopButton(world, root, "Pause", 0, buttons.pauseSprite, &pauseFace);
  buttons.pauseImage = pauseFace;
  engine::Button& speed = TopButton(world, root, "Speed", 1, "ui/button_speed");
  buttons.fastButton = &speed;
  // The speed is written on the button's face, above its lip.
  RectTransform& face = *speed.gameObject().GetComponent<RectTransform>();
  RectTransform& caption = Place(world, "Caption", face, {0, 4}, {90, 70});
  buttons.timeText = &ShrinkingText(caption, "1X", 50, kInk, true);
  buttons.settingButton = &TopButton(world, root, "Settings", 2, "ui/button_settings");
  buttons.resetButton = &TopButton(world, root, "Restart", 3, "ui/button_restart");
  buttons.saveButton = &TopButton(world, root, "Save", 4, "ui/button_save");
  ui.topButtonAction = &buttons;
}

// The wave banner: "Wave" on the left half of a ribbon slides in from the left, its number on
// the right half from the right, and the halves meet at the clasp. Each half slides inside a
// holder that keeps it at its place in the banner.
void BuildWaveBanner(engine::World& world, RectTransform& root, GameUI& ui) {
  RectTransform& titleHolder = Place(world, "WaveTitle", root, {-120, 200}, {440, 150});
  RectTransform& title = Place(world, "Slide", titleHolder, {0, 0}, {440, 150});
  Art(world, title, "ui/banner_left", kRibbon, false);
  // The ribbon's tail takes its left 60 pixels.
  ShrinkingLocalized(Place(world, "Caption", title, {30, -4}, {340, 86}), GameUI::kWaveTitleKey,
                     "Wave", 72, kCream);
  RectTransform& numberHolder = Place(world, "WaveNumber", root, {220, 200}, {240, 150});
  RectTransform& number = Place(world, "Slide", numberHolder, {0, 0}, {240, 150});
  Art(world, number, "ui/banner_right", kRibbon, false);
  ui.waveNumberLabel =
      &ShrinkingText(Place(world, "Number", number, {-14, -4}, {140, 90}), "1", 84, kCream, true);
  ui.waveTitleText = &title;
  ui.waveNumberText = &number;
}

}  // namespace

RectTransform& BuildHud(engine::World& world, GameUI& ui) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "HUD");
  RectTransform& root = canvas.rectTransform();
  // The next-wave button lies under the markers: a marker is what starts the first wave, and a
  // road may enter the screen behind the button's corner.
  RectTransform& next = Place(world, "NextWave", root, {24, 24}, kNextWaveSize, {0, 0});
  engine::UiImage& plate = SlicedArt(world, next, "ui/popup_button", kButton, kButtonBorder);
  auto& button = next.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&plate);
  button.SetColors(kButtonColors);
  ui.nextWaveButton = &button;
  Art(world, Place(world, "Icon", next, {20, 4}, {72, 72}, {0, 0.5f}), "icons/wave", kFlag, false);
  // Long languages take two lines rather than a tiny one.
  ShrinkingLocalized(Place(world, "Caption", next, {-22, 6}, {218, 84}, {1, 0.5f}),
                     GameUI::kNextWaveKey, "Next wave", 46, kInk)
      .SetWrap(true);
  RectTransform& markers = RectTransform::Create(world, "NextWaves", &root);
  markers.StretchToParent();

  BuildSourceBar(world, root, ui);
  BuildTopButtons(world, root, ui);
  BuildWaveBanner(world, root, ui);
  ui.abilityPanel = &BuildAbilityBar(world, root);

  // The "wave saved" toast hangs from the top edge; the hub hides it at start.
  RectTransform& toast = Place(world, "WaveSaved", root, {0, -150}, kToastSize, {0.5f, 1});
  Art(world, toast, "ui/hud_toast", kPlate, false);
  Art(world, Place(world, "Icon", toast, {24, 0}, kIconSize, {0, 0.5f}), "icons/save", kButton,
      false);
  ShrinkingLocalized(Place(world, "Caption", toast, {-30, 0}, {470, 90}, {1, 0.5f}),
                     GameUI::kWaveSavedKey, "Wave saved", 52, kCream);
  ui.popupWaveSaved = &toast;

  return markers;
}

std::vector<HudReferenceRect> HudReservedRects(bool dungeon) {
  const float buttonsWidth =
      kTopButtonStep * static_cast<float>(kTopButtonCount - 1) + kTopButtonSize.x;
  std::vector<HudReferenceRect> rects = {
      {{0, 1}, {kBarOffset.x, -kBarOffset.y}, kBarSize},
      {{1, 1}, {-kTopButtonsRight, -kTopButtonsTop}, {buttonsWidth, kTopButtonSize.y}},
  };
  if (dungeon) {
    rects.push_back({{0, 1}, {kSkullOffset.x, -kSkullOffset.y}, {kCounterWidth, kBarSize.y}});
  }
  return rects;
}

}  // namespace game
