/*
 * Builds the whole home screen and gives MainUI pointers to its parts. The background sits on the
 * canvas itself; the season pages, tabs, level map, shop, resource bar and top buttons sit in a
 * safe area, and creation order decides which covers which. MainUI is added before the seasons are
 * laid out, because Page and the later builders write into it. The seasons found in the
 * configuration drive one loop that makes a page and a tab for each, so the lists in MainUI stay
 * in step.
 */
#include "game/scenes/main_ui_layout.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/app_data.h"
#include "game/home/level_map/level_item_view.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/shell/home_bottom_menu.h"
#include "game/home/shell/popup_msg_box.h"
#include "game/home/shell/resource_bar_ui.h"
#include "game/prefabs/home_prefabs.h"
#include "game/prefabs/upgrade_prefabs.h"
#include "game/scenes/home_progress_layout.h"
#include "game/scenes/home_shop_popups_layout.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/level_map_layout.h"
#include "game/scenes/palette.h"
#include "game/scenes/pre_level_layout.h"
#include "game/scenes/shop_popups_layout.h"
#include "game/scenes/shop_screen_layout.h"
#include "game/scenes/tutorial_layout.h"
#include "game/shop_ui/popup_exchange_potion.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/popup_offer_pack.h"
#include "game/shop_ui/popup_purchase_result.h"
#include "game/shop_ui/shop_screen.h"
#include "game/tutorial/tutorial_ui_manager.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kGem;
using palette::kGold;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;

constexpr engine::Color kMeadow{0.55f, 0.76f, 0.4f, 1.0f};
constexpr engine::Color kTabSelected{1.0f, 0.86f, 0.42f, 1.0f};
constexpr engine::Color kTabIdle{0.62f, 0.5f, 0.4f, 1.0f};
constexpr engine::Color kPotion{0.6f, 0.45f, 0.9f, 1.0f};
constexpr engine::Color kBadge{0.86f, 0.2f, 0.16f, 1.0f};
constexpr engine::UiImage::Border kButtonBorder{32, 32, 32, 32};
constexpr engine::Vec2 kTabSize{330, 130};
constexpr engine::Vec2 kTopButtonSize{120, 120};
// Tabs are 330 wide, so this step leaves a gap of 30 between them.
constexpr float kTabSpacing = 360.0f;

// The seasons of the configuration's levels, in ascending order; one page each. Without the
// data store (a test building the scene alone) there is one.
std::vector<int> Seasons(engine::World& world) {
  // The set removes repeats and sorts: levels of seasons 2, 1, 2 give 1, 2.
  std::set<int> seasons;
  if (const AppData* data = AppData::Instance(world)) {
    for (const LevelData& level : data->levels().Levels)
      seasons.insert(level.seasonLevel);
  }
  // Also covers a data store with no levels. The result is never empty, which the centring of the
  // tabs depends on.
  if (seasons.empty()) seasons.insert(1);
  return {seasons.begin(), seasons.end()};
}

// The button goes on the same object as its picture and takes that picture as its target graphic.
// `fallback` goes to Art together with the sprite's name.
engine::Button& ArtButton(engine::World& world, RectTransform& rect, std::string_view sprite,
                          engine::Color fallback) {
  engine::UiImage& image = Art(world, rect, sprite, fallback);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

// A season's button: its picture, and the stars won in its levels on a plate below.
SeasonItemView& SeasonButton(engine::World& world, RectTransform& page, int season) {
  RectTransform& rect = Place(world, "Season", page, {0, -50}, {840, 522});
  auto& view = rect.gameObject().AddComponent<SeasonItemView>();
  view.seasonId = season;
  // The picture is chosen by number, so season 3 asks for "home/season_3"; a new season in the
  // configuration needs art under that name.
  view.seasonButton = &ArtButton(world, rect, "home/season_" + std::to_string(season), kMeadow);
  RectTransform& plate = Place(world, "Stars", rect, {0, -240}, {360, 100});
  Art(world, plate, "home/star_plate", kPanel, false, ArtFit::Stretch);
  Art(world, Place(world, "Star", plate, {-120, 0}, {80, 80}), "home/star_on", kTitle, false);
  view.starText = &Text(world, plate, "Text", "0 / 0", 48, {40, 0}, {240, 90});
  return view;
}

// A season's page: its title over the season's button.
RectTransform& Page(engine::World& world, RectTransform& pages, int season, MainUI& home) {
  RectTransform& page = Place(world, "Page" + std::to_string(season), pages, {}, {});
  page.StretchToParent();
  RectTransform& ribbon = Place(world, "Title", page, {0, 270}, {820, 170});
  Art(world, ribbon, "home/title_ribbon", kButton, false);
  engine::LocalizedLabel& title =
      Localized(world, ribbon, "Text", "TITLE_SEASON", "Season " + std::to_string(season), 64,
                {0, 14}, {620, 110}, kInk);
  // The number is set after the label is made, so Refresh is needed for the shown text to take it
  // in.
  title.SetArguments({season});
  title.Refresh();
  // Page adds to the home's list itself, so the order of the calls to Page is the order of
  // seasonItems.
  home.seasonItems.emplace_back(&SeasonButton(world, page, season));
  return page;
}

HomeBottomMenu& Tab(engine::World& world, RectTransform& menu, int season, float x) {
  RectTransform& rect = Place(world, "Tab" + std::to_string(season), menu, {x, 0}, kTabSize);
  auto& tab = rect.gameObject().AddComponent<HomeBottomMenu>();
  // One image serves as the tab's background and as its button's target graphic. It starts in the
  // idle colour, the same one kept as defaultColor.
  engine::UiImage& background = SlicedArt(world, rect, "home/tab", kTabIdle, kButtonBorder);
  tab.background = &background;
  tab.curretnColor = kTabSelected;
  tab.defaultColor = kTabIdle;
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&background);
  tab.button = &button;
  tab.iconImage =
      &Icon(world, rect, "Icon", "home/icon_season_" + std::to_string(season), {-100, 6}, {96, 96});
  engine::LocalizedLabel& title =
      Localized(world, rect, "Title", "TAB_SEASON", "Season " + std::to_string(season), 40, {50, 6},
                {220, 100}, kInk);
  title.SetArguments({season});
  title.Refresh();
  // Localized returns the localizing component; the plain label is fetched from the same object,
  // so both refer to one text.
  tab.titleTect = title.gameObject().GetComponent<engine::Label>();
  // At the icon's own place and created after it, so the lock lies over the icon when it is shown.
  RectTransform& lock = Place(world, "Lock", rect, {-100, 6}, {80, 80});
  Art(world, lock, "home/icon_lock", kInk, false);
  lock.gameObject().SetActive(false);
  tab.lockIcon = &lock.gameObject();
  return tab;
}

// One counter of the resource bar: its icon, its number and a button over the whole plate.
engine::Label& Counter(engine::World& world, RectTransform& bar, const std::string& name, float x,
                       std::string_view icon, engine::Color tint,
                       engine::Ref<engine::Button>& button) {
  RectTransform& plate = Place(world, name, bar, {x, 0}, {300, 96}, {0.0f, 0.5f});
  Art(world, plate, "home/resource_plate", kPanel, false, ArtFit::Stretch);
  Art(world, Place(world, "Icon", plate, {-105, 0}, {76, 76}), icon, tint, false);
  engine::Label& text = Text(world, plate, "Text", "0", 44, {10, 0}, {170, 80});
  RectTransform& plus = Place(world, "Plus", plate, {122, 0}, {64, 64});
  // The button goes out through the reference parameter, because the return value is already taken
  // by the number's label. The caller passes the field that is to hold it.
  button = &ArtButton(world, plus, "home/button_plus", kMeadow);
  return text;
}

ResourceBarUI& ResourceBar(engine::World& world, RectTransform& safe) {
  RectTransform& bar = Place(world, "ResourceBar", safe, {30, -70}, {1000, 100}, {0.0f, 1.0f});
  auto& resources = bar.gameObject().AddComponent<ResourceBarUI>();
  resources.coinText =
      &Counter(world, bar, "Gold", 0, "icons/gold", kGold, resources.shopGoldButton);
  // Plates are 300 wide and start 330 apart, so 30 stays free between them and the third fits in
  // the bar's 1000.
  resources.gemText = &Counter(world, bar, "Gem", 330, "icons/gem", kGem, resources.shopGemButton);
  resources.potionText =
      &Counter(world, bar, "Potion", 660, "shop/potion_1", kPotion, resources.potionButton);
  return resources;
}

void TopButtons(engine::World& world, RectTransform& safe, MainUI& home) {
  // Anchored to the top right corner, with the buttons placed leftwards from there. Steps of 140
  // with buttons 120 wide leave gaps of 20, and the row stays by the corner at any screen width.
  RectTransform& top = Place(world, "TopButtons", safe, {-30, -70}, {420, 130}, {1.0f, 1.0f});
  const auto button = [&](const char* name, float x, std::string_view sprite) -> engine::Button& {
    RectTransform& rect = Place(world, name, top, {x, 0}, kTopButtonSize, {1.0f, 0.5f});
    return ArtButton(world, rect, sprite, kButton);
  };
  home.settingButton = &button("Settings", 0, "ui/button_settings");
  home.missionButton = &button("Missions", -140, "home/button_missions");
  home.shopButton = &button("Shop", -280, "home/button_shop");
  // The badge hangs on the missions button and moves with it, so home.missionButton must already
  // be set here.
  RectTransform& missions = RectTransform::Of(home.missionButton->gameObject());
  RectTransform& badge = Place(world, "Badge", missions, {42, 42}, {44, 44});
  Art(world, badge, "home/badge", kBadge, false);
  badge.gameObject().SetActive(false);
  home.missionBadge = &badge.gameObject();
}

PopupMsgBox& MessageBox(engine::World& world) {
  RectTransform& screen = Screen(world, "MsgBoxCanvas", "PopupMsgBox");
  // PopupMsgBox sits on the full screen object and not on the panel, so hiding that object hides
  // the message and everything around it at once.
  auto& box = screen.gameObject().AddComponent<PopupMsgBox>();
  RectTransform& panel = Place(world, "Box", screen, {0, 0}, {900, 480});
  Art(world, panel, "home/panel_message", kPanel, true, ArtFit::Stretch);
  box.box = &panel;
  // Keeps the panel's resting place as built, so it can be brought back there after it has been
  // moved.
  box.mainPosition = panel.anchoredPosition();
  engine::Label& text = Text(world, panel, "Text", "", 44, {0, 60}, {800, 240});
  text.SetWrap(true);
  // A long message first wraps, then shrinks from 44 down to 24 to stay inside the 800 by 240
  // area.
  text.SetAutoSize(true, 24, 44);
  box.msgText = &text;
  RectTransform& close = Place(world, "Close", panel, {0, -150}, {320, 110});
  engine::UiImage& image = SlicedArt(world, close, "ui/popup_button", kButton, kButtonBorder);
  auto& button = close.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  Localized(world, close, "Caption", "BUTTON_CLOSE", "Close", 44, {0, 4}, {300, 100}, kInk);
  box.closePopup = &button;
  screen.gameObject().SetActive(false);
  return box;
}

}  // namespace

// The span points into static storage, so it stays valid after the call. The names are repeated by
// hand from the builders in this file; when a sprite there is renamed or added to the first
// screen, this list must follow.
std::span<const std::string_view> MainUIFirstScreenArt() {
  // Largest first: the background alone costs as much as the rest.
  static constexpr std::string_view kArt[] = {"home/home_background", "home/season_1",
                                              "home/star_plate",      "home/star_on",
                                              "home/resource_plate",  "home/tab",
                                              "home/icon_season_1",   "home/icon_season_2",
                                              "icons/gold",           "icons/gem",
                                              "home/button_plus",     "shop/potion_1",
                                              "ui/button_settings",   "home/button_missions",
                                              "home/button_shop"};
  return kArt;
}

void BuildMainUIScene(engine::World& world) {
  BuildMainUISceneWithMap(world, ShippedLevelMapPlan());
}

void BuildMainUISceneWithMap(engine::World& world, const LevelMapPlan& plan) {
  // Registered before anything is built, because the level map hands template names such as
  // kLevelItemTemplate to its LevelUI.
  RegisterHomePrefabs(world);
  RegisterUpgradePrefabs(world);
  engine::Canvas& canvas = engine::Canvas::Create(world, "HomeCanvas");
  RectTransform& root = canvas.rectTransform();
  RectTransform& backdrop = Place(world, "Background", root, {}, {});
  backdrop.StretchToParent();
  Art(world, backdrop, "home/home_background", kMeadow, false, ArtFit::Stretch);
  // The backdrop is a child of the canvas root and not of this object, so it still fills the
  // canvas when the safe area is made smaller.
  RectTransform& safe = Place(world, "SafeArea", root, {}, {});
  safe.StretchToParent();

  // The pages catch drags for the swipe over their whole area.
  RectTransform& pages = Place(world, "Pages", safe, {}, {});
  pages.StretchToParent();
  // Fully transparent, so the backdrop shows through; the image is there only to give the presses
  // something to hit.
  Fill(pages, {0.0f, 0.0f, 0.0f, 0.0f}, true);
  // On the pages object itself, the one whose image catches the drags.
  auto& home = pages.gameObject().AddComponent<MainUI>();
  home.canvasRect = &root;
  home.panel = &safe;

  RectTransform& menu = Place(world, "BottomMenu", safe, {0, 90}, {1600, 150}, {0.5f, 0.0f});
  const std::vector<int> seasons = Seasons(world);
  // Centres the row of tabs: two seasons start at -180 and end at 180, three start at -360. The
  // size is unsigned, so the subtraction needs at least one season, which Seasons guarantees.
  const float first = -kTabSpacing * static_cast<float>(seasons.size() - 1) * 0.5f;
  // Page and tab are added in the same pass, so one index means the same season in panels,
  // seasonItems and homeButtons.
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    home.panels.emplace_back(&Page(world, pages, seasons[i], home));
    home.homeButtons.emplace_back(
        &Tab(world, menu, seasons[i], first + kTabSpacing * static_cast<float>(i)));
  }
  // The map covers the pages; the resource bar and the top buttons stay over it.
  LevelUI& map = BuildLevelMap(world, safe, plan);
  // BuildLevelMap leaves the map active, so it is hidden here, once it is complete.
  map.gameObject().SetActive(false);
  home.levelUI = &map;
  // The shop screen's place, over the pages and the map (its shortcuts are on the resource
  // bar, which the map leaves on show); the shop fills it.
  RectTransform& shop = Place(world, "ShopScreen", safe, {}, {});
  shop.StretchToParent();
  home.shopScreen = &BuildShopScreen(world, shop);

  home.resourceBarUI = &ResourceBar(world, safe);
  TopButtons(world, safe, home);
  BuildPreLevelPopups(world, home);
  home.popupMsgBox = &MessageBox(world);
  BuildHomeProgress(world, home);
  // The shop's popups, the potion exchange under the mini shop it may open.
  home.popupOfferPack = &BuildOfferPackPopup(world);
  home.popupExchangePotion = &BuildHomePotionExchangePopup(world);
  home.popupMiniShop = &BuildMiniShopPopup(world, /*withOpenShop=*/true);
  home.popupPurchaseResult = &BuildPurchaseResultPopup(world);
  home.tutorialUIManager = &BuildHomeTutorial(world);
}

}  // namespace game
