/*
 * Builds the upgrade screen: tab flags, a back button, and one tab each for towers, abilities, and
 * deck and energy. Each larger builder makes the rectangles and pictures of its part, adds that
 * part's view component and stores the widgets in the component's fields, and BuildUpgradeScreen
 * ties the tabs to the screen. No press handlers are attached here, and the texts, prices and
 * icons are only starting values. Small helpers return what they have just changed, so calls can
 * be nested. Build order matters: a sibling built later lies over the earlier ones. Parts not
 * wanted at first are built in full and then switched off.
 */
#include "game/scenes/upgrade_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/app_data.h"
#include "game/home/deck/ability_slot.h"
#include "game/home/upgrade/card_upgrade_ability_ui.h"
#include "game/home/upgrade/deck_andenergy_upgrade_tab.h"
#include "game/home/upgrade/item_upgrade_turret_level.h"
#include "game/home/upgrade/popup_deck_ui.h"
#include "game/home/upgrade/upgrade_abiility_tab.h"
#include "game/home/upgrade/upgrade_item.h"
#include "game/home/upgrade/upgrade_screen.h"
#include "game/home/upgrade/upgrade_tower_tab.h"
#include "game/prefabs/home_prefabs.h"
#include "game/prefabs/upgrade_prefabs.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"
#include "game/scenes/pre_level_layout.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vec2;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;

// Offsets from these corners run into the screen: y is negative going down, and from the right
// corner x is negative as well.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr engine::Color kBackdrop{0.42f, 0.31f, 0.22f, 1.0f};
constexpr engine::Color kPlate{0.96f, 0.9f, 0.75f, 1.0f};
constexpr engine::Color kGlow{1.0f, 0.9f, 0.4f, 0.9f};
constexpr engine::Color kBadge{0.86f, 0.2f, 0.16f, 1.0f};
constexpr engine::Color kGreen{0.37f, 0.68f, 0.29f, 1.0f};
constexpr engine::Color kFlag{0.78f, 0.27f, 0.23f, 1.0f};
constexpr engine::Color kTabYellow{1.0f, 0.86f, 0.3f, 1.0f};
constexpr engine::Color kTabSilver{0.86f, 0.86f, 0.88f, 1.0f};
constexpr engine::Color kStar{1.0f, 0.82f, 0.25f, 1.0f};
constexpr engine::Color kNotice{1.0f, 0.45f, 0.4f, 1.0f};
constexpr engine::UiImage::Border kPlateBorder{32, 32, 32, 32};

// TowerTab indexes its table of tower pictures with this count, so the two must grow together; a
// larger count alone would read past the table's end.
constexpr int kTowerButtons = 4;
constexpr int kTowerLevels = 3;       // the most levels a tower has
constexpr int kUpgradeRows = 5;       // the most kinds a tower level has
constexpr int kAbilityCards = 3;      // the most kinds an ability has
constexpr int kStars = 5;             // the most steps a kind has
constexpr int kDefaultSlotCount = 5;  // without a data store: the shipped four prices and one

// The left edge holds the tab flags; the tabs use the rest, below the resource bar.
constexpr float kContentLeft = 250.0f;
constexpr float kRightPanelWidth = 600.0f;

// An element `name` under `parent` whose centre is `centre` away from the parent's corner
// `corner` (0..1 each way).
RectTransform& At(engine::World& world, const std::string& name, RectTransform& parent, Vec2 corner,
                  Vec2 centre, Vec2 size) {
  // Place receives the position while the rectangle still has its first pivot. Once the pivot
  // moves to the middle the position is set again, so that `centre` is measured to the middle of
  // the element and not to another point of it.
  RectTransform& rect = Place(world, name, parent, centre, size, corner);
  rect.SetPivot(kCentre);
  rect.SetAnchoredPosition(centre);
  return rect;
}

// The text component and the Label that draws it sit on the same object. The result is
// dereferenced without a check, so the object must have a Label.
engine::Label& LabelOf(engine::LocalizedLabel& text) {
  return *text.gameObject().GetComponent<engine::Label>();
}

// Only the horizontal alignment differs from centred text; the vertical one is set to the middle.
// The label is returned so that the call can be chained, as in
// Left(ShrinkToFit(...)).SetBold(true).
engine::Label& Left(engine::Label& label) {
  label.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  return label;
}

// The empty position and size are placeholders that StretchToParent replaces, so the element
// follows its parent's size.
RectTransform& Stretched(engine::World& world, const std::string& name, RectTransform& parent) {
  RectTransform& rect = Place(world, name, parent, {}, {});
  rect.StretchToParent();
  return rect;
}

// Returns the object, not the rectangle, so that a caller can hide an element and store it in a
// view's field in one expression. The children stay built and can be referenced while hidden.
engine::GameObject& Hidden(RectTransform& rect) {
  rect.gameObject().SetActive(false);
  return rect.gameObject();
}

// Starts hidden and takes no presses, so a badge over the corner of a button leaves the whole
// button usable.
engine::GameObject& Badge(engine::World& world, RectTransform& parent, Vec2 at) {
  RectTransform& badge = Place(world, "Badge", parent, at, {54, 54});
  Art(world, badge, "home/badge", kBadge, false);
  return Hidden(badge);
}

// Like the badge, it starts hidden and lets presses through to the button under it.
engine::GameObject& Arrow(engine::World& world, RectTransform& parent, Vec2 at, Vec2 size) {
  RectTransform& arrow = Place(world, "Arrow", parent, at, size);
  Art(world, arrow, "home/arrow_upgrade", kGreen, false);
  return Hidden(arrow);
}

// Callers make it larger than the element it surrounds: a 300 glow round a 230 level plate shows
// 35 on each side. It takes no presses, because it may reach over a neighbour. The picture is
// stretched to `size` so that one sprite can serve different shapes.
engine::GameObject& Glow(engine::World& world, RectTransform& parent, Vec2 at, Vec2 size,
                         std::string_view sprite = "home/glow") {
  RectTransform& glow = Place(world, "Glow", parent, at, size);
  Art(world, glow, sprite, kGlow, false, ArtFit::Stretch);
  return Hidden(glow);
}

// A green button showing a price: the currency's icon and the number.
engine::Button& PriceButton(engine::World& world, RectTransform& parent, const std::string& name,
                            Vec2 at, engine::Ref<engine::UiImage>& currency,
                            engine::Ref<engine::Label>& price) {
  // The two Ref parameters are outputs: the caller's fields are filled with the icon and the
  // number so that they can be changed later. The gold icon and "0" are starting values.
  engine::Button& button =
      ArtButton(world, parent, name, "upgrade/button_price", kGreen, at, {320, 110});
  RectTransform& face = RectTransform::Of(button.gameObject());
  currency = &Icon(world, face, "Currency", "icons/gold", {-80, 4}, {64, 64});
  price = &Text(world, face, "Price", "0", 50, {30, 4}, {190, 90});
  price->SetBold(true);
  return button;
}

// The mark of a line bought to the end: the max picture and its caption.
RectTransform& MaxMarker(engine::World& world, RectTransform& parent, const std::string& name,
                         Vec2 at) {
  // Has the same 320 by 110 size as PriceButton, and callers put both at the same point, so one
  // can take the other's place without the layout moving.
  RectTransform& marker = Place(world, name, parent, at, {320, 110});
  Art(world, Place(world, "Picture", marker, {-110, 0}, {100, 100}), "upgrade/max_marker", kTitle,
      false);
  Left(ShrinkToFit(LabelOf(Localized(world, marker, "Caption", "TITLE_UPGRADE_MAXED",
                                     "Fully upgraded", 40, {50, 0}, {210, 100}, kTitle))));
  return marker;
}

// Star k goes to first.x + k * step. On an ability card the first is at -104 with a step of 52,
// which gives -104, -52, 0, 52 and 104, centred on the card. The stars are appended in order, so
// the index in `stars` is the step it stands for; call it once for each list. All start with the
// unlit picture.
void Stars(engine::World& world, RectTransform& parent, Vec2 first, float step,
           std::vector<engine::Ref<engine::UiImage>>& stars) {
  for (int k = 0; k < kStars; ++k) {
    RectTransform& star = Place(world, "Star" + std::to_string(k), parent,
                                {first.x + static_cast<float>(k) * step, first.y}, {44, 44});
    stars.emplace_back(&Art(world, star, "home/star_off", kStar, false));
  }
}

// --- tab flags ----------------------------------------------------------------------------

void TabFlags(engine::World& world, RectTransform& screen, UpgradeScreen& view) {
  static constexpr const char* kKeys[] = {"TAB_UPGRADE_TOWERS", "TAB_UPGRADE_ABILITIES",
                                          "TAB_UPGRADE_DECK"};
  static constexpr const char* kCaptions[] = {"Towers", "Abilities", "Deck & energy"};
  static constexpr const char* kIcons[] = {"upgrade/tab_towers", "upgrade/tab_abilities",
                                           "upgrade/tab_deck"};
  // Set before the loop because the flags are created with view.silverFlag. No flag starts as the
  // selected one.
  view.redFlag = "upgrade/flag_red";
  view.silverFlag = "upgrade/flag_silver";
  view.yellowColor = kTabYellow;
  view.silverColor = kTabSilver;
  for (int i = 0; i < 3; ++i) {
    engine::Button& flag = ArtButton(world, screen, std::string("Tab") + std::to_string(i),
                                     view.silverFlag, kFlag, {0, 0}, {210, 170});
    RectTransform& rect = RectTransform::Of(flag.gameObject());
    // ArtButton takes no corner, so the flag is anchored to the top left afterwards and only then
    // given its real position. The centres are at y -300, -490 and -680; with x 125 and width 210
    // a flag spans 20 to 230, clear of kContentLeft at 250.
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetAnchoredPosition({125, -300 - static_cast<float>(i) * 190.0f});
    Icon(world, rect, "Icon", kIcons[i], {0, 26}, {80, 80});
    engine::Label& caption = ShrinkToFit(LabelOf(
        Localized(world, rect, "Caption", kKeys[i], kCaptions[i], 34, {0, -48}, {190, 56})));
    // The index in both lists is the tab's number: 0 towers, 1 abilities, 2 deck and energy. The
    // key, caption and icon tables above use the same order.
    view.tabButtons.emplace_back(&flag);
    view.textTabButtons.emplace_back(&caption);
  }
  // The holder carries the bottom-left anchoring, so the button inside it can simply sit at the
  // holder's middle.
  RectTransform& back = Place(world, "Back", screen, {40, 40}, {140, 140}, {0.0f, 0.0f});
  view.backButton =
      &ArtButton(world, back, "Button", "home/button_back", palette::kButton, {}, {140, 140});
}

// --- the right-hand panel of the tower and ability tabs -------------------------------------

struct RightPanel {
  // A short-lived bundle that BuildRightPanel returns and the tab copies into its own fields; it
  // owns nothing. `rect` is included so that the ability tab can add its energy line to the panel.
  RectTransform* rect = nullptr;
  engine::LocalizedLabel* title = nullptr;
  engine::LocalizedLabel* description = nullptr;
  engine::UiImage* picture = nullptr;
  engine::Button* upgrade = nullptr;
  engine::Button* max = nullptr;
  // These two are Refs, unlike the plain pointers above, because PriceButton fills them through
  // Ref parameters.
  engine::Ref<engine::UiImage> currency;
  engine::Ref<engine::Label> price;
};

// Shared by the tower and ability tabs, which differ in the starting text keys. The centre lies
// half the width plus 20 from the right edge, so the 600 wide panel spans -620 to -20. The upgrade
// button and the max marker share one spot and both start hidden.
RightPanel BuildRightPanel(engine::World& world, RectTransform& tab, const std::string& titleKey,
                           const std::string& descriptionKey) {
  RightPanel panel;
  RectTransform& rect = At(world, "RightPanel", tab, kTopRight,
                           {-kRightPanelWidth / 2.0f - 20.0f, -630}, {kRightPanelWidth, 850});
  SlicedArt(world, rect, "upgrade/panel_right", kPanel, kPlateBorder, true);
  panel.rect = &rect;
  panel.title = &Localized(world, rect, "Title", titleKey, "", 48, {0, 360}, {540, 70}, kTitle);
  ShrinkToFit(LabelOf(*panel.title)).SetBold(true);
  panel.picture = &Icon(world, rect, "Picture", "", {0, 190}, {250, 250});
  panel.description =
      &Localized(world, rect, "Description", descriptionKey, "", 34, {0, -20}, {540, 150});
  engine::Label& description = LabelOf(*panel.description);
  description.SetWrap(true);
  // With wrapping on, a long translation first breaks into lines and then shrinks from 34 to no
  // less than 20.
  description.SetAutoSize(true, 20, 34);
  panel.upgrade = &PriceButton(world, rect, "Upgrade", {0, -330}, panel.currency, panel.price);
  Hidden(RectTransform::Of(panel.upgrade->gameObject()));
  RectTransform& max = MaxMarker(world, rect, "Max", {0, -330});
  auto& maxButton = max.gameObject().AddComponent<engine::Button>();
  // The marker's picture and caption do not form a press area, so a fully transparent fill covers
  // the whole marker and catches the press for the button.
  maxButton.SetTargetGraphic(&Fill(max, {0.0f, 0.0f, 0.0f, 0.0f}, true));
  panel.max = &maxButton;
  Hidden(max);
  return panel;
}

// --- tower tab ------------------------------------------------------------------------------

ItemUpgradeTurretLevel& LevelItem(engine::World& world, RectTransform& tab, int level) {
  // Levels 0, 1 and 2 are centred at x 590, 850 and 1110. A step of 260 for plates 230 wide leaves
  // gaps of 30.
  RectTransform& rect = At(world, "Level" + std::to_string(level), tab, kTopLeft,
                           {590.0f + static_cast<float>(level) * 260.0f, -365}, {230, 230});
  auto& item = rect.gameObject().AddComponent<ItemUpgradeTurretLevel>();
  item.canvasGroup = &rect.gameObject().AddComponent<engine::CanvasGroup>();
  // Built before the plate so that it lies behind it and only its rim shows. The canvas group sits
  // on their common parent and so covers both.
  item.glow = &Glow(world, rect, {}, {300, 300});
  engine::Button& plate =
      ArtButton(world, rect, "Plate", "upgrade/level_plate", kPlate, {}, {230, 230});
  item.levelButton = &plate;
  RectTransform& face = RectTransform::Of(plate.gameObject());
  item.iconLevelSprite = &Icon(world, face, "Picture", "", {0, 30}, {140, 140});
  RectTransform& price = Place(world, "Price", face, {0, -66}, {210, 50});
  item.iconCurrency = &Icon(world, price, "Currency", "icons/gold", {-70, 0}, {44, 44});
  item.priceText =
      &Localized(world, price, "Text", "TITLE_PURCHASED", "", 32, {20, 0}, {150, 50}, kInk);
  ShrinkToFit(LabelOf(*item.priceText));
  // The badge's centre is 98 from the middle and the badge is 54 wide, so it reaches 125, which is
  // 10 past the plate's edge at 115. The arrow overhangs the opposite side in the same way.
  item.badge = &Badge(world, face, {98, 98});
  item.arrowMinimumUpgrade = &Arrow(world, face, {-92, 92}, {64, 64});
  return item;
}

// One line of the list for a tower level. Rows 0 to 4 are centred at y 224, 112, 0, -112 and -224;
// at 102 high they leave gaps of 10 and end at 275 from the middle, inside the panel's 282.5. A
// sixth row would fall outside, so a larger kUpgradeRows needs a new spacing.
UpgradeItem& UpgradeRow(engine::World& world, RectTransform& rows, int index) {
  RectTransform& rect = Place(world, "Row" + std::to_string(index), rows,
                              {0, 224.0f - static_cast<float>(index) * 112.0f}, {800, 102});
  auto& row = rect.gameObject().AddComponent<UpgradeItem>();
  row.glow = &Glow(world, rect, {}, {830, 132}, "upgrade/row_glow");
  engine::UiImage& plate = SlicedArt(world, rect, "upgrade/row", kPlate, kPlateBorder, true);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&plate);
  row.itemButton = &button;
  row.icon = &Icon(world, rect, "Icon", "", {-345, 0}, {80, 80});
  row.titleText =
      &Localized(world, rect, "Title", "upgrade_damage", "", 34, {-140, 22}, {300, 46}, kInk);
  Left(ShrinkToFit(LabelOf(*row.titleText))).SetBold(true);
  row.shortDescriptionText = &Localized(world, rect, "Short", "upgrade_damage_short", "", 26,
                                        {-140, -22}, {300, 42}, kInk);
  Left(ShrinkToFit(LabelOf(*row.shortDescriptionText)));
  row.levelText =
      &Localized(world, rect, "Level", "TITLE_LEVEL_UPGRADE", "", 30, {150, 24}, {250, 44}, kInk);
  ShrinkToFit(LabelOf(*row.levelText));
  Stars(world, rect, {50, -22}, 50, row.stars);
  // Pictures are stored by name so that the view can swap them later. The gray name must stay the
  // same as the one Stars uses, or untouched stars would look different from reset ones.
  row.goldStar = "home/star_on";
  row.grayStar = "home/star_off";
  row.iconDamage = "upgrade/icon_damage";
  row.iconFireRate = "upgrade/icon_fire_rate";
  row.iconRange = "upgrade/icon_range";
  row.iconSlow = "upgrade/icon_slow";
  row.iconDuration = "upgrade/icon_duration";
  row.badge = &Badge(world, rect, {375, 30});
  row.arrowMinimumUpdate = &Arrow(world, rect, {350, 0}, {64, 64});
  return row;
}

// Adds the small guide picture and the dimmed backdrop for its zoomed state. The backdrop is built
// first so that the guide stays above it and is not dimmed. TowerTab calls this last, which puts
// both over the rest of the tab.
void TowerGuide(engine::World& world, RectTransform& tab, UpgradeTowerTab& view) {
  // The zoomed guide's backdrop: a tap anywhere closes it.
  RectTransform& close = Stretched(world, "CloseGuide", tab);
  engine::UiImage& dim = Fill(close, kScreenDim, true);
  auto& closeButton = close.gameObject().AddComponent<engine::Button>();
  closeButton.SetTargetGraphic(&dim);
  // The cross is only a picture: it takes no press, so a tap on it reaches the backdrop's button
  // like a tap anywhere else.
  Art(world, Place(world, "Cross", close, {520, 345}, {90, 90}), "home/button_close",
      palette::kButton, false);
  view.closeGuideButton = &closeButton;
  Hidden(close);

  // Shares the right panel's x, so it stands in the same column. It spans y -735 to -985, within
  // the panel's -205 to -1055, and being built later it lies over the panel.
  RectTransform& guide =
      At(world, "Guide", tab, kTopRight, {-kRightPanelWidth / 2.0f - 20.0f, -860}, {380, 250});
  engine::UiImage& picture =
      Art(world, guide, "upgrade/guide_towers", kPlate, true, ArtFit::Stretch);
  auto& show = guide.gameObject().AddComponent<engine::Button>();
  show.SetTargetGraphic(&picture);
  view.showGuideButton = &show;
  engine::Label& caption =
      LabelOf(Localized(world, guide, "Caption", "GUIDE_UPGRADE_TOWERS",
                        "Pick a level, then an upgrade", 22, {0, -100}, {350, 40}, kInk));
  ShrinkToFit(caption);
  view.parentGuide = &guide;
}

// Builds the tower column, the level plates, the upgrade rows with their lock cover, the right
// panel and the guide. The view finds towers, levels and rows by their index in its lists, so the
// order of appending is part of the contract.
UpgradeTowerTab& TowerTab(engine::World& world, RectTransform& screen) {
  RectTransform& tab = Stretched(world, "TowerTab", screen);
  auto& view = tab.gameObject().AddComponent<UpgradeTowerTab>();
  static constexpr const char* kTowerSprites[] = {"towers/archer_1", "towers/cannon_1",
                                                  "towers/freez_1", "towers/bowling_1"};
  for (int i = 0; i < kTowerButtons; ++i) {
    const Vec2 at{340, -300 - static_cast<float>(i) * 190.0f};
    // Glow has no corner parameter, so a small holder gives it the top-left anchoring. The
    // holder's 10 by 10 size does not matter, since the glow has its own size; only the glow is
    // hidden, not the holder. It comes before the button and so lies behind it.
    view.turretGlows.emplace_back(
        &Glow(world, At(world, "TowerGlow" + std::to_string(i), tab, kTopLeft, at, {10, 10}), {},
              {220, 220}));
    engine::Button& button = ArtButton(world, tab, "Tower" + std::to_string(i),
                                       "upgrade/tower_plate", kPlate, {}, {160, 160});
    RectTransform& rect = RectTransform::Of(button.gameObject());
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetAnchoredPosition(at);
    Icon(world, rect, "Picture", kTowerSprites[i], {}, {130, 130});
    view.turretButtons.emplace_back(&button);
  }
  // Starts round tower 0, at the same centre as its button. At 180 it shows 10 on each side of the
  // 160 plate, and it takes no presses, so the tower under it can still be pressed.
  RectTransform& frame = At(world, "SelectedFrame", tab, kTopLeft, {340, -300}, {180, 180});
  SlicedArt(world, frame, "upgrade/frame", kTitle, kPlateBorder, false);
  view.selectedFrameTower = &frame;

  view.titleTurret =
      &Localized(world, tab, "TowerTitle", "tower_archer", "", 48, {}, {760, 60}, kTitle);
  RectTransform& title = RectTransform::Of(view.titleTurret->gameObject());
  // Localized has no corner parameter either, so the title is anchored by hand; the position must
  // come after the anchors and pivot it is measured from. Its x of 850 is also the centre of the
  // middle level and of the upgrade panel.
  title.SetAnchors(kTopLeft, kTopLeft);
  title.SetPivot(kCentre);
  title.SetAnchoredPosition({850, -212});
  ShrinkToFit(LabelOf(*view.titleTurret)).SetBold(true);
  for (int level = 0; level < kTowerLevels; ++level) {
    view.turretLevels.emplace_back(&LevelItem(world, tab, level));
  }

  RectTransform& panel = At(world, "UpgradePanel", tab, kTopLeft, {850, -777}, {820, 565});
  RectTransform& rows = Stretched(world, "Rows", panel);
  for (int r = 0; r < kUpgradeRows; ++r) {
    view.upgradeItems.emplace_back(&UpgradeRow(world, rows, r));
  }
  view.parentUpgradeItems = &rows;
  // Rows and Lock fill the same panel, and Lock is built second so that it covers the rows when
  // shown.
  RectTransform& lock = Stretched(world, "Lock", panel);
  SlicedArt(world, lock, "upgrade/row", kPlate, kPlateBorder, false);
  Art(world, Place(world, "Padlock", lock, {0, 80}, {150, 150}), "home/icon_lock", kInk, false);
  view.lockText =
      &Localized(world, lock, "Text", "TITLE_BUY_TURRET", "", 40, {0, -90}, {720, 150}, kInk);
  engine::Label& lockLabel = LabelOf(*view.lockText);
  lockLabel.SetWrap(true);
  lockLabel.SetAutoSize(true, 22, 40);
  view.lockUpgradeItems = &Hidden(lock);
  // The whole panel starts hidden, so neither child shows until it is switched on, whatever its
  // own state. The view is given Rows and Lock but not the panel.
  Hidden(panel);

  RightPanel right = BuildRightPanel(world, tab, "tower_archer", "tower_archer_desc");
  view.titleLocalize = right.title;
  // The localized component and its Label are two parts of one object; the view keeps both, so it
  // can set a key on one or work on the drawn text directly.
  view.titleText = &LabelOf(*right.title);
  view.descriptionLocalize = right.description;
  view.descriptionText = &LabelOf(*right.description);
  view.IconRighPanel = right.picture;
  view.upgradeButton = right.upgrade;
  view.maxButton = right.max;
  view.currencyImage = right.currency;
  view.priceUpgrade = right.price;
  TowerGuide(world, tab, view);
  return view;
}

// --- ability tab ----------------------------------------------------------------------------

CardUpgradeAbilityUI& AbilityCard(engine::World& world, RectTransform& cards, int index) {
  // Subtracting 1 centres exactly three cards: x is -330, 0 and 330. At 310 wide they leave gaps
  // of 20 and span 970 of the 1000 wide parent. Another kAbilityCards needs another offset.
  RectTransform& rect = Place(world, "Card" + std::to_string(index), cards,
                              {(static_cast<float>(index) - 1.0f) * 330.0f, 0}, {310, 540});
  auto& card = rect.gameObject().AddComponent<CardUpgradeAbilityUI>();
  card.glow = &Glow(world, rect, {}, {350, 580}, "upgrade/row_glow");
  engine::UiImage& plate = SlicedArt(world, rect, "upgrade/card", kPlate, kPlateBorder, true);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&plate);
  card.itemButton = &button;
  card.icon = &Icon(world, rect, "Icon", "", {0, 170}, {120, 120});
  card.titleText =
      &Localized(world, rect, "Title", "ability_upgrade_damage", "", 36, {0, 80}, {280, 50}, kInk);
  ShrinkToFit(LabelOf(*card.titleText)).SetBold(true);
  card.shortDescriptionText = &Localized(world, rect, "Short", "ability_upgrade_damage_short", "",
                                         26, {0, 22}, {280, 64}, kInk);
  engine::Label& shortText = LabelOf(*card.shortDescriptionText);
  shortText.SetWrap(true);
  shortText.SetAutoSize(true, 16, 26);
  Stars(world, rect, {-104, -52}, 52, card.stars);
  card.goldStar = "home/star_on";
  card.grayStar = "home/star_off";
  card.levelText =
      &Localized(world, rect, "Level", "TITLE_LEVEL_UPGRADE", "", 30, {0, -110}, {280, 44}, kInk);
  ShrinkToFit(LabelOf(*card.levelText));
  // Unlike an upgrade row, a card shows its price itself. This is a plain group with no button of
  // its own; the button is on the whole card.
  RectTransform& price = Place(world, "Price", rect, {0, -200}, {280, 70});
  card.currencyIcon = &Icon(world, price, "Currency", "icons/gold", {-80, 0}, {56, 56});
  card.priceText = &Text(world, price, "Text", "0", 42, {30, 0}, {200, 70}, kInk);
  ShrinkToFit(*card.priceText).SetBold(true);
  card.badge = &Badge(world, rect, {130, 245});
  card.iconDamage = "upgrade/icon_damage";
  card.iconDuration = "upgrade/icon_duration";
  card.iconCoolDown = "upgrade/icon_cool_down";
  card.iconFireRate = "upgrade/icon_fire_rate";
  card.iconSlowPercent = "upgrade/icon_slow";
  card.iconAreaDamage = "upgrade/icon_area_damage";
  return card;
}

UpgradeAbiilityTab& AbilityTab(engine::World& world, RectTransform& screen) {
  RectTransform& tab = Stretched(world, "AbilityTab", screen);
  auto& view = tab.gameObject().AddComponent<UpgradeAbiilityTab>();
  // Only the template's name is stored and the strip is left empty here, whereas the three upgrade
  // cards below are built in advance.
  view.abilityPrefab = kAbilityTabButtonTemplate;
  RectTransform& strip = Row(world, "Abilities", tab, {}, {1000, 200}, 24);
  strip.SetAnchors(kTopLeft, kTopLeft);
  strip.SetPivot(kCentre);
  // The centre is kContentLeft + 500 and the strip is 1000 wide, so it starts exactly at
  // kContentLeft and ends at 1250. The cards below use the same centre and width.
  strip.SetAnchoredPosition({kContentLeft + 500.0f, -310});
  view.parentAbility = &strip;
  RectTransform& cards =
      At(world, "Cards", tab, kTopLeft, {kContentLeft + 500.0f, -730}, {1000, 560});
  for (int i = 0; i < kAbilityCards; ++i) {
    view.upgradeItems.emplace_back(&AbilityCard(world, cards, i));
  }
  view.parentUpgradeItems = &cards;

  RightPanel right = BuildRightPanel(world, tab, "ability_dinamit", "ability_dinamit_desc");
  view.titleLocalize = right.title;
  view.titleText = &LabelOf(*right.title);
  view.descriptionLocalize = right.description;
  view.descriptionText = &LabelOf(*right.description);
  view.iconRightPanel = right.picture;
  view.upgradeButton = right.upgrade;
  view.maxButton = right.max;
  view.currencyImage = right.currency;
  view.priceUpgrade = right.price;
  RectTransform& energy = Place(world, "Energy", *right.rect, {0, 80}, {200, 60});
  Icon(world, energy, "Icon", "icons/energy", {-40, 0}, {54, 54});
  view.energyText = &Text(world, energy, "Text", "0", 44, {30, 0}, {100, 60});
  return view;
}

// --- deck and energy tab --------------------------------------------------------------------

PopupDeckUI& DeckPopup(engine::World& world) {
  // The popup is built on a screen of its own, not under the deck tab, so hiding the tab does not
  // by itself hide the popup.
  RectTransform& screen = Screen(world, "DeckPopupCanvas", "PopupDeckUI");
  auto& popup = screen.gameObject().AddComponent<PopupDeckUI>();
  RectTransform& panel = Place(world, "Panel", screen, {0, 0}, {760, 600});
  SlicedArt(world, panel, "upgrade/panel_right", kPanel, kPlateBorder, true);
  popup.panel = &panel;
  popup.icon = &Icon(world, panel, "Icon", "", {0, 130}, {220, 220});
  popup.closeButton = &ArtButton(world, panel, "Close", "home/button_close", palette::kButton,
                                 {330, 250}, {100, 100});
  // Equip and Remove are two groups of the panel's full size with their buttons at the same point,
  // meant to be shown one at a time. Equip starts visible and Remove hidden; the close button
  // belongs to neither, so it stays in both cases.
  RectTransform& equip = Place(world, "Equip", panel, {}, {760, 600});
  popup.equipButton = &PopupButton(world, equip, "Button", "BUTTON_EQUIP", "Equip", {0, -110});
  RectTransform& notice = Place(world, "NoFreeSlot", equip, {0, -225}, {700, 80});
  engine::Label& noticeText = LabelOf(
      Localized(world, notice, "Text", "ERROR_NO_FREE_SLOT", "", 32, {}, {700, 80}, kNotice));
  noticeText.SetWrap(true);
  noticeText.SetAutoSize(true, 18, 32);
  // The notice is a child of the Equip group, so it also disappears whenever that group is hidden,
  // and it starts hidden on its own account.
  popup.errorSlot = &Hidden(notice);
  popup.parentEquip = &equip.gameObject();
  RectTransform& remove = Place(world, "Remove", panel, {}, {760, 600});
  popup.removeButton = &PopupButton(world, remove, "Button", "BUTTON_REMOVE", "Remove", {0, -110});
  popup.parentRemove = &Hidden(remove);
  // Done last: the object that carries the popup component is switched off once its fields are
  // filled, so the screen starts closed.
  screen.gameObject().SetActive(false);
  return popup;
}

// One energy line: its picture, title, value and description, its price button and the max
// marker in its place.
struct EnergyRow {
  // The maximum is a plain object here and not a button as in RightPanel: it is only shown or
  // hidden.
  engine::Label* value = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* max = nullptr;
  engine::Ref<engine::UiImage> currency;
  engine::Ref<engine::Label> price;
};

// `y` is the row's centre below the top right corner. DeckTab uses -400 and -780; at 340 high the
// rows span -230 to -570 and -610 to -950, leaving a gap of 40.
EnergyRow BuildEnergyRow(engine::World& world, RectTransform& tab, const std::string& name, float y,
                         std::string_view picture, const std::string& titleKey,
                         const std::string& descriptionKey) {
  EnergyRow row;
  RectTransform& rect = At(world, name, tab, kTopRight, {-400, y}, {740, 340});
  SlicedArt(world, rect, "upgrade/panel_right", kPanel, kPlateBorder, true);
  Icon(world, rect, "Picture", picture, {-250, 60}, {150, 150});
  Left(ShrinkToFit(LabelOf(
           Localized(world, rect, "Title", titleKey, "", 40, {70, 115}, {440, 60}, kTitle))))
      .SetBold(true);
  row.value = &Left(Text(world, rect, "Value", "0", 64, {70, 45}, {440, 80}));
  row.value->SetBold(true);
  engine::Label& description = Left(
      LabelOf(Localized(world, rect, "Description", descriptionKey, "", 28, {70, -25}, {440, 60})));
  description.SetWrap(true);
  description.SetAutoSize(true, 16, 28);
  // The button starts visible and the marker at the same point starts hidden, so a fresh row looks
  // like one that can still be upgraded.
  row.button = &PriceButton(world, rect, "Upgrade", {0, -110}, row.currency, row.price);
  RectTransform& max = MaxMarker(world, rect, "Max", {0, -110});
  row.max = &Hidden(max);
  return row;
}

DeckAndenergyUpgradeTab& DeckTab(engine::World& world, RectTransform& screen) {
  RectTransform& tab = Stretched(world, "DeckTab", screen);
  auto& view = tab.gameObject().AddComponent<DeckAndenergyUpgradeTab>();
  // Half of the 880 wide strips is 440, so they begin exactly at kContentLeft.
  const float centre = kContentLeft + 440.0f;
  Left(ShrinkToFit(
      LabelOf(Localized(world, At(world, "DeckTitle", tab, kTopLeft, {centre, -230}, {860, 60}),
                        "Text", "TITLE_DECK", "", 42, {}, {860, 60}, kTitle))));
  RectTransform& slots = At(world, "Slots", tab, kTopLeft, {centre, -345}, {880, 160});
  const AppData* data = AppData::Instance(world);
  // One slot has no price entry, so the count is the number of prices plus one: four prices give
  // five slots, and an empty list still gives one.
  const int slotCount = data != nullptr ? static_cast<int>(data->abilities().slotPrices.size()) + 1
                                        : kDefaultSlotCount;
  for (int i = 0; i < slotCount; ++i) {
    // Centres the slots for any count. Five give x -350, -175, 0, 175 and 350; dividing as float
    // keeps the half step for even counts, so four give -262.5 to 262.5. Six would put the outer
    // centres at 437.5, almost on the strip's edge at 440.
    const float x = (static_cast<float>(i) - static_cast<float>(slotCount - 1) / 2.0f) * 175.0f;
    view.slotAbilities.emplace_back(&BuildAbilitySlot(world, slots, i, {x, 0}));
  }
  Left(ShrinkToFit(
      LabelOf(Localized(world, At(world, "CardsTitle", tab, kTopLeft, {centre, -490}, {860, 60}),
                        "Text", "TITLE_ABILITIES", "", 42, {}, {860, 60}, kTitle))));
  RectTransform& cards = Row(world, "Cards", tab, {}, {880, 160}, 20);
  cards.SetAnchors(kTopLeft, kTopLeft);
  cards.SetPivot(kCentre);
  cards.SetAnchoredPosition({centre, -600});
  view.itemAbilityPrefab = kAbilityDeckItemTemplate;
  view.parentItem = &cards;

  // The bundle is copied field by field into the view. The two rows have the same shape, so take
  // care to keep each row's five pieces with the matching set of fields.
  EnergyRow production =
      BuildEnergyRow(world, tab, "EnergyProduction", -400, "upgrade/energy_production",
                     "TITLE_ENERGY_PRODUCTION", "DESCRIPTION_ENERGY_PRODUCTION");
  view.energyProductionText = production.value;
  view.upgradeEnergyProductionButton = production.button;
  view.maxEnergyProduction = production.max;
  view.currencyIconProduction = production.currency;
  view.energyProductionPriceText = production.price;
  EnergyRow capacity = BuildEnergyRow(world, tab, "EnergyCapacity", -780, "upgrade/energy_capacity",
                                      "TITLE_ENERGY_CAPACITY", "DESCRIPTION_ENERGY_CAPACITY");
  view.energyCapacityText = capacity.value;
  view.upgradeEnergyCapacityButton = capacity.button;
  view.maxEnergyCapacity = capacity.max;
  view.currencyIconCapacity = capacity.currency;
  view.energyCapacityPriceText = capacity.price;
  view.popupDeckUI = &DeckPopup(world);
  return view;
}

}  // namespace

// Adds the screen's component to `place`, which the caller supplies, so call it once for each
// place. The returned reference is to that component.
UpgradeScreen& BuildUpgradeScreen(engine::World& world, RectTransform& place) {
  auto& view = place.gameObject().AddComponent<UpgradeScreen>();
  // The background comes first so that it lies under everything else, and it takes presses so that
  // a tap beside a button does not pass through to what is behind the screen.
  Art(world, Stretched(world, "Background", place), "upgrade/background", kBackdrop, true,
      ArtFit::Stretch);
  // The flags first: the tower guide's zoom dims everything else.
  TabFlags(world, place, view);
  view.upgradeTowerTab = &TowerTab(world, place);
  view.upgradeAbilityTab = &AbilityTab(world, place);
  view.deckAndEnergyTab = &DeckTab(world, place);
  // The tabs share the same area, so the second and third are switched off once built and the
  // screen starts on towers. The pointers in `view` stay usable for switching them on.
  view.upgradeAbilityTab->gameObject().SetActive(false);
  view.deckAndEnergyTab->gameObject().SetActive(false);
  return view;
}

}  // namespace game
