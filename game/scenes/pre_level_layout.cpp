/*
 * Builds three popups in code, piece by piece, and hands them to the home shell. A builder for one
 * popup makes a screen, adds the popup component, places a panel and its widgets, and stores their
 * addresses in the component's fields as it goes, so the component can later fill texts and react
 * to buttons without searching the hierarchy. The small helpers at the top supply the repeated
 * pieces: captioned buttons, the close cross, headings and rows. The popups are left inactive, and
 * no click handler is attached here, so showing and wiring them is up to the components and the
 * shell.
 */
#include "game/scenes/pre_level_layout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/app_data.h"
#include "game/home/deck/ability_slot.h"
#include "game/home/main_ui.h"
#include "game/home/pre_level/empire_gift_view.h"
#include "game/home/pre_level/popup_confirm_level.h"
#include "game/home/pre_level/popup_confirm_save_level.h"
#include "game/home/pre_level/popup_suggest_upgrade.h"
#include "game/prefabs/home_prefabs.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kGem;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;

// Applied to every button made by Action, whichever sprite is passed, so a replacement sprite must
// keep its corners within 32 units of each edge or they will stretch.
constexpr engine::UiImage::Border kButtonBorder{32, 32, 32, 32};
constexpr engine::Color kSlot{0.36f, 0.27f, 0.2f, 1.0f};
constexpr engine::Color kGrey{0.55f, 0.52f, 0.47f, 1.0f};
constexpr engine::Color kGreen{0.37f, 0.68f, 0.29f, 1.0f};
// The mini deck steps its slots by 170, which leaves a gap of 20 between them; a larger slot needs
// a larger step there.
constexpr engine::Vec2 kSlotSize{150, 150};
// Slots beyond the first, one per slot price; the shipped table prices four.
constexpr int kDefaultSlotCount = 5;

// The background is sliced so that one sprite serves buttons of different sizes. The default look
// is the plain popup button, and callers pass the green sprite and colour together to mark the
// main choice.
engine::Button& Action(engine::World& world, RectTransform& parent, const std::string& name,
                       const std::string& key, const std::string& caption, engine::Vec2 offset,
                       engine::Vec2 size, std::string_view sprite = "ui/popup_button",
                       engine::Color fallback = kButton) {
  RectTransform& rect = Place(world, name, parent, offset, size);
  engine::UiImage& image = SlicedArt(world, rect, sprite, fallback, kButtonBorder);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  // The caption box is derived from the button: 30 narrower, 10 shorter and raised by 4. A 400 by
  // 130 button thus gives its caption 370 by 120.
  engine::LocalizedLabel& label =
      Localized(world, rect, "Caption", key, caption, 46, {0, 4}, {size.x - 30, size.y - 10}, kInk);
  // A long translation shrinks from 46 down to 24 to stay inside the box, so the size passed to
  // Localized is the upper limit.
  label.gameObject().GetComponent<engine::Label>()->SetAutoSize(true, 24, 46);
  return button;
}

engine::Button& Close(engine::World& world, RectTransform& panel, engine::Vec2 offset) {
  RectTransform& close = Place(world, "Close", panel, offset, {110, 110});
  engine::UiImage& image = Art(world, close, "home/button_close", kButton);
  auto& button = close.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

// The key also goes into the object's name, which keeps the headings of one panel distinct. The
// box is 900 wide like the rows below it, so a heading placed at a row's x offset starts at the
// same left edge.
engine::Label& Caption(engine::World& world, RectTransform& panel, const std::string& key,
                       const std::string& text, engine::Vec2 offset) {
  engine::Label& label =
      *Localized(world, panel, "Caption_" + key, key, text, 40, offset, {900, 60}, kTitle)
           .gameObject()
           .GetComponent<engine::Label>();
  label.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  return label;
}

// A row that lays its children out side by side, left to right from its left edge.
RectTransform& Row(engine::World& world, RectTransform& panel, const std::string& name,
                   engine::Vec2 offset, engine::Vec2 size, float spacing) {
  RectTransform& row = Place(world, name, panel, offset, size);
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(spacing);
  layout.SetChildAlignment(engine::LayoutAlignment::MiddleLeft);
  return row;
}

// Builds the win-streak panel in its starting state: closed bag shown, circles and lines grey. The
// view receives both bags, both circle sprite names and every picture it needs to show progress
// later.
EmpireGiftView& GiftView(engine::World& world, RectTransform& panel) {
  RectTransform& rect = Place(world, "EmpireGift", panel, {470, 40}, {460, 420});
  Art(world, rect, "home/gift_panel", kSlot, false, ArtFit::Stretch);
  auto& view = rect.gameObject().AddComponent<EmpireGiftView>();
  Localized(world, rect, "Title", "TITLE_STREAK_GIFTS", "Win-streak gifts", 40, {-20, 170},
            {360, 60}, kTitle)
      .gameObject()
      .GetComponent<engine::Label>()
      ->SetAutoSize(true, 24, 40);
  RectTransform& closed = Place(world, "CloseBag", rect, {0, 70}, {130, 130});
  Art(world, closed, "home/bag_closed", kGrey, false);
  view.closeBag = &closed.gameObject();
  // The open bag occupies exactly the closed bag's place, so one of the two must be inactive at a
  // time; the closed one is shown first.
  RectTransform& open = Place(world, "OpenBag", rect, {0, 70}, {130, 130});
  Art(world, open, "home/bag_open", kButton, false);
  open.gameObject().SetActive(false);
  view.openBag = &open.gameObject();
  // Both names must be set before the circle loop below, which reads circleGray for the circles'
  // first sprite.
  view.circleYellow = "home/circle_yellow";
  view.circleGray = "home/circle_gray";
  for (int i = 0; i < 2; ++i) {
    RectTransform& line = Place(world, "Line" + std::to_string(i + 1), rect,
                                {static_cast<float>(i) * 130.0f - 65.0f, -60}, {110, 14});
    engine::UiImage& image = Fill(line, kGrey);
    (i == 0 ? view.line1 : view.line2) = &image;
  }
  for (int i = 0; i < 3; ++i) {
    RectTransform& circle = Place(world, "Circle" + std::to_string(i + 1), rect,
                                  {static_cast<float>(i - 1) * 130.0f, -60}, {70, 70});
    // Pushed in streak order, so index 0 is the circle numbered 1.
    view.circleNumbers.emplace_back(&Art(world, circle, view.circleGray, kGrey, false));
    Text(world, circle, "Number", std::to_string(i + 1), 36, {0, 2}, {70, 70}, kInk);
    // The gift the streak's i + 1st win brings, below its circle.
    engine::GameObject& gift = GiftPicture(world, rect, i, {80, 80});
    // GiftPicture is given no offset, so the picture is moved afterwards: the three gifts land at
    // x -130, 0 and 130, each 90 below its circle's centre.
    gift.GetComponent<RectTransform>()->SetAnchoredPosition(
        {static_cast<float>(i - 1) * 130.0f, -150});
    (i == 0 ? view.gift1 : i == 1 ? view.gift2 : view.gift3) = &gift;
  }
  RectTransform& guide = Place(world, "Guide", rect, {190, 170}, {70, 70});
  engine::UiImage& guideImage = Art(world, guide, "home/button_info", kButton);
  auto& guideButton = guide.gameObject().AddComponent<engine::Button>();
  guideButton.SetTargetGraphic(&guideImage);
  view.guideButton = &guideButton;
  return view;
}

PopupConfirmLevel& PreLevel(engine::World& world) {
  RectTransform& screen = Screen(world, "PreLevelCanvas", "PopupConfirmLevel");
  auto& popup = screen.gameObject().AddComponent<PopupConfirmLevel>();
  RectTransform& panel = Place(world, "Panel", screen, {0, -10}, {1500, 900});
  Art(world, panel, "home/panel_pre_level", kPanel, true, ArtFit::Stretch);
  popup.popup = &panel;
  // Read back from the placed panel instead of repeating the numbers, so a change to the offset
  // above reaches the popup too.
  popup.mainPosition = panel.anchoredPosition();
  engine::Label& title =
      Text(world, panel, "Title", "Start Level 1", 68, {0, 375}, {1000, 100}, kTitle);
  title.SetBold(true);
  popup.titleText = &title;
  popup.closeButton = &Close(world, panel, {700, 400});

  Caption(world, panel, "TITLE_TOWERS", "Towers", {-260, 290});
  // The tower row starts empty; the popup gets the card template and the row to put cards in. The
  // ability row further down works the same way.
  popup.weaponItemPrefab = kWeaponItemTemplate;
  popup.parentWeapons = &Row(world, panel, "Weapons", {-260, 160}, {900, 220}, 24);
  Caption(world, panel, "TITLE_DECK", "Your deck", {-260, 20});
  RectTransform& slots = Place(world, "Slots", panel, {-260, -90}, {900, 160});
  const AppData* data = AppData::Instance(world);
  // The first slot has no entry in the price table, hence the extra one: four prices give five
  // slots. Without app data the default count keeps the popup buildable.
  const int slotCount = data != nullptr ? static_cast<int>(data->abilities().slotPrices.size()) + 1
                                        : kDefaultSlotCount;
  for (int i = 0; i < slotCount; ++i) {
    // Slots are positioned by hand, not by a layout group. Five of them sit at -340, -170, 0, 170
    // and 340, centred in the 900 wide strip; the start is fixed, so another count needs new
    // numbers to stay centred.
    popup.slotAbilities.emplace_back(
        &BuildAbilitySlot(world, slots, i, {static_cast<float>(i) * 170.0f - 340.0f, 0}));
  }
  Caption(world, panel, "TITLE_ABILITIES", "Tap an ability to take it", {-260, -210});
  popup.itemAbilityPrefab = kAbilityDeckItemTemplate;
  popup.parentAbility = &Row(world, panel, "Abilities", {-260, -320}, {900, 140}, 20);

  popup.empireGiftView = &GiftView(world, panel);
  popup.playButton = &Action(world, panel, "Play", "BUTTON_PLAY", "Play", {470, -300}, {400, 130},
                             "home/button_green", kGreen);
  screen.gameObject().SetActive(false);
  return popup;
}

// Offers two ways on, upgrading or playing anyway, and has no close button. The upgrade button
// gets the green look, playing the plain one.
PopupSuggestUpgrade& Suggestion(engine::World& world) {
  RectTransform& screen = Screen(world, "SuggestUpgradeCanvas", "PopupSuggestUpgrade");
  auto& popup = screen.gameObject().AddComponent<PopupSuggestUpgrade>();
  RectTransform& panel = Place(world, "Panel", screen, {0, 0}, {1000, 560});
  Art(world, panel, "home/panel_suggest", kPanel, true, ArtFit::Stretch);
  popup.popup = &panel;
  popup.mainPosition = panel.anchoredPosition();
  Art(world, Place(world, "Arrow", panel, {0, 170}, {110, 110}), "home/arrow_upgrade", kGreen,
      false);
  Localized(world, panel, "Title", "TITLE_SUGGEST_UPGRADE", "Your towers lag behind", 54, {0, 60},
            {900, 80}, kTitle);
  engine::Label& text = *Localized(world, panel, "Description", "DESCRIPTION_SUGGEST_UPGRADE",
                                   "This level expects stronger towers. Upgrade them first?", 38,
                                   {0, -40}, {880, 110})
                             .gameObject()
                             .GetComponent<engine::Label>();
  // Wrapping and auto-sizing work together: the sentence breaks into lines within 880 units and
  // shrinks from 38 to no less than 22 if it is still too tall.
  text.SetWrap(true);
  text.SetAutoSize(true, 22, 38);
  popup.goToUpgradeButton = &Action(world, panel, "Upgrade", "BUTTON_UPGRADE", "Upgrade",
                                    {-220, -190}, {380, 120}, "home/button_green", kGreen);
  popup.playButton = &Action(world, panel, "Play", "BUTTON_PLAY", "Play", {220, -190}, {380, 120});
  screen.gameObject().SetActive(false);
  return popup;
}

// Uses the same panel art and size as the upgrade suggestion, but adds a close button, so the
// player can back out without choosing either continuing or starting afresh.
PopupConfirmSaveLevel& ContinuePrompt(engine::World& world) {
  RectTransform& screen = Screen(world, "ConfirmSaveLevelCanvas", "PopupConfirmSaveLevel");
  auto& popup = screen.gameObject().AddComponent<PopupConfirmSaveLevel>();
  RectTransform& panel = Place(world, "Panel", screen, {0, 0}, {1000, 560});
  Art(world, panel, "home/panel_suggest", kPanel, true, ArtFit::Stretch);
  popup.popup = &panel;
  popup.mainPosition = panel.anchoredPosition();
  popup.closeButton = &Close(world, panel, {455, 235});
  Art(world, Place(world, "Save", panel, {0, 170}, {100, 100}), "icons/save", kButton, false);
  Localized(world, panel, "Title", "TITLE_CONTINUE_SAVE", "Continue from your saved wave?", 50,
            {0, 60}, {880, 80}, kTitle);
  popup.loadGame = &Action(world, panel, "Continue", "BUTTON_CONTINUE", "Continue", {-220, -110},
                           {380, 120}, "home/button_green", kGreen);
  // The price shares the Continue button's x, so it reads as that button's cost. The button ends
  // at y -170 and the price begins at -178. The gem and the 1 are starting values; the popup holds
  // both references.
  RectTransform& price = Place(world, "Price", panel, {-220, -210}, {200, 64});
  popup.currencyLoadImage = &Icon(world, price, "Currency", "icons/gem", {-40, 0}, {56, 56});
  popup.loadGemPriceText = &Text(world, price, "Text", "1", 44, {30, 0}, {100, 64});
  popup.resetGame = &Action(world, panel, "Afresh", "BUTTON_START_AFRESH", "Start afresh",
                            {220, -110}, {380, 120});
  screen.gameObject().SetActive(false);
  return popup;
}

}  // namespace

// Builds the slot unlocked and empty: the icon and the lock both exist but are inactive, and the
// slot component gets references to switch them on.
AbilitySlot& BuildAbilitySlot(engine::World& world, engine::RectTransform& row, int index,
                              engine::Vec2 offset) {
  engine::RectTransform& rect =
      Place(world, "Slot" + std::to_string(index), row, offset, kSlotSize);
  engine::UiImage& back = Art(world, rect, "home/slot", kSlot);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&back);
  auto& slot = rect.gameObject().AddComponent<AbilitySlot>();
  slot.abilitySlotButton = &button;
  // Kept inactive because no ability is assigned yet; whoever sets the sprite must also activate
  // the object.
  slot.iconAbility = &Icon(world, rect, "Icon", "", {}, {112, 112});
  slot.iconAbility->gameObject().SetActive(false);
  // The padlock and the price are children of this full-size cover, so toggling the one lock
  // object shows or hides them together. It is created after the icon and therefore draws over it.
  engine::RectTransform& lock = Place(world, "Lock", rect, {}, kSlotSize);
  Art(world, lock, "home/slot_locked", kGrey, false);
  Art(world, Place(world, "Padlock", lock, {0, 22}, {64, 64}), "home/icon_lock", kInk, false);
  engine::RectTransform& price = Place(world, "Price", lock, {0, -42}, {140, 50});
  slot.currencyIcon = &Icon(world, price, "Currency", "icons/gold", {-44, 0}, {40, 40});
  slot.priceText = &Text(world, price, "Text", "", 34, {16, 0}, {90, 50});
  lock.gameObject().SetActive(false);
  slot.lockObject = &lock.gameObject();
  return slot;
}

// Meant to run once for a shell: another call would run all the builders again and repoint these
// references, leaving the earlier popups unreferenced here.
void BuildPreLevelPopups(engine::World& world, MainUI& home) {
  home.popupConfirmLevel = &PreLevel(world);
  home.popupSuggestUprade = &Suggestion(world);
  home.popupConfirmSaveLevel = &ContinuePrompt(world);
}

}  // namespace game
