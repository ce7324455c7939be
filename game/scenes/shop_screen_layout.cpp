#include "game/scenes/shop_screen_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "game/home/daily/daily_reward_view.h"
#include "game/scenes/daily_reward_layout.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/offer_item_layout.h"
#include "game/scenes/palette.h"
#include "game/scenes/shop_card_layout.h"
#include "game/shop_ui/offer_pack_item.h"
#include "game/shop_ui/offer_pack_ui.h"
#include "game/shop_ui/shop_item.h"
#include "game/shop_ui/shop_screen.h"

namespace game {

namespace {

using engine::RectTransform;

constexpr engine::Color kCard{0.36f, 0.27f, 0.2f, 1.0f};
constexpr engine::Color kSilver{0.79f, 0.8f, 0.82f, 1.0f};
constexpr engine::Color kActiveCaption = engine::Color::White();
constexpr engine::Color kOtherCaption{0.23f, 0.16f, 0.12f, 1.0f};

// The panel sits under the home's resource bar and top buttons, the tabs hang from its top.
constexpr engine::Vec2 kPanelOffset{0, -90};
constexpr engine::Vec2 kPanelSize{1840, 860};
constexpr float kTabsY = 370;
constexpr float kTabSpacing = 360;
// The strip: the viewport's size, and each section's start along it. The gold and gem sections
// are one viewport wide and the offers section two (the daily calendar, then the offers), so a
// tab brings its section's start exactly into view and a hand scroll reaches each tab (within
// 30 % of the viewport of its start) before the strip ends.
constexpr engine::Vec2 kViewportOffset{0, -55};
constexpr engine::Vec2 kViewport{1760, 700};
constexpr float kSectionWidth = kViewport.x;
constexpr float kSectionGap = 40;
constexpr float kOffersWidth = 2 * kSectionWidth + kSectionGap;
constexpr float kOffersX = 0;
constexpr float kGoldX = kOffersX + kOffersWidth + kSectionGap;
constexpr float kGemX = kGoldX + kSectionWidth + kSectionGap;
constexpr float kStripWidth = kGemX + kSectionWidth;
// Within the offers section (its centre at 0): the calendar's half and the offers' half.
constexpr float kCalendarCentre = -(kSectionWidth + kSectionGap) / 2;
constexpr float kOffersCentre = -kCalendarCentre;
// Six packs a section, three a row.
constexpr int kPacks = 6;
constexpr int kPacksPerRow = 3;
constexpr engine::Vec2 kPackSize{360, 320};
constexpr engine::Vec2 kPackSpacing{420, 340};
constexpr int kNarrowOffers = 3;
constexpr float kNarrowOfferSpacing = 340;

// A section of the strip: anchored at the strip's left, its local x its start.
RectTransform& Section(engine::World& world, RectTransform& strip, const std::string& name, float x,
                       float width = kSectionWidth) {
  return Place(world, name, strip, {x, 0}, {width, kViewport.y}, {0, 0.5f});
}

void Packs(engine::World& world, RectTransform& section, ShopCardKind kind,
           std::vector<engine::Ref<ShopItem>>& slots) {
  for (int i = 0; i < kPacks; ++i) {
    const int column = i % kPacksPerRow;
    const int row = i / kPacksPerRow;
    const engine::Vec2 at{(static_cast<float>(column) - 1.0f) * kPackSpacing.x,
                          (0.5f - static_cast<float>(row)) * kPackSpacing.y};
    slots.emplace_back(
        &BuildShopCard(world, section, "Pack" + std::to_string(i), kind, at, kPackSize));
  }
}

OfferPackUI& Offers(engine::World& world, RectTransform& section) {
  auto& offers = section.gameObject().AddComponent<OfferPackUI>();
  // The daily calendar first, where the offers tab opens (the home tutorial points at its first
  // day there), the offers one viewport further.
  RectTransform& daily = Place(world, "DailyRewards", section, {kCalendarCentre, 0}, {1720, 660});
  Art(world, daily, "shop/card", kCard, false, ArtFit::Stretch);
  Localized(world, daily, "Title", "TITLE_DAILY_REWARD", "Daily reward", 56, {0, 260}, {900, 90},
            palette::kTitle);
  offers.dailyRewardView = &BuildDailyRewardView(world, daily);

  RectTransform& holder = Place(world, "Offers", section, {kOffersCentre, 0}, {1060, 660});
  offers.parentOfferPack = &holder.gameObject();
  offers.offerPackSingle = &BuildOfferItem(world, holder, "Single", {0, 0}, /*wide=*/true);
  for (int i = 0; i < kNarrowOffers; ++i) {
    offers.offerPackes.emplace_back(
        &BuildOfferItem(world, holder, "Offer" + std::to_string(i),
                        {(static_cast<float>(i) - 1.0f) * kNarrowOfferSpacing, 0}, /*wide=*/false));
  }
  RectTransform& soon = Place(world, "ComingSoon", section, {kOffersCentre, 0}, {980, 560});
  Art(world, soon, "shop/coming_soon", kCard, false, ArtFit::Stretch);
  Icon(world, soon, "Picture", "offers/starter_gem", {0, 90}, {220, 220});
  Localized(world, soon, "Text", "TITLE_OFFER_COMING_SOON", "New offers coming soon!", 52,
            {0, -130}, {880, 120}, palette::kTitle);
  offers.offerPackComingSoon = &soon.gameObject();
  return offers;
}

}  // namespace

ShopScreen& BuildShopScreen(engine::World& world, RectTransform& place) {
  auto& screen = place.gameObject().AddComponent<ShopScreen>();
  // The backdrop takes the presses meant for the pages below.
  Fill(place, {0.08f, 0.06f, 0.05f, 0.75f}, true);
  RectTransform& panel = Place(world, "Panel", place, kPanelOffset, kPanelSize);
  Art(world, panel, "shop/screen_panel", palette::kPanel, true, ArtFit::Stretch);
  screen.shopItemPanel = &panel.gameObject();
  screen.redFlag = "shop/tab_red";
  screen.silverFlag = "shop/tab_silver";
  screen.activeTaColor = kActiveCaption;
  screen.deactiveTabColor = kOtherCaption;

  const char* const tabKeys[] = {"TAB_SHOP_OFFERS", "TAB_SHOP_GOLD", "TAB_SHOP_GEMS"};
  const char* const tabTexts[] = {"Offers", "Gold", "Gems"};
  for (int i = 0; i < 3; ++i) {
    RectTransform& tab = Place(world, std::string("Tab") + std::to_string(i), panel,
                               {(static_cast<float>(i) - 1.0f) * kTabSpacing, kTabsY}, {320, 120});
    engine::UiImage& flag = Art(world, tab, "shop/tab_silver", kSilver, true, ArtFit::Stretch);
    auto& button = tab.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&flag);
    screen.tabButtons.emplace_back(&button);
    engine::LocalizedLabel& caption = Localized(world, tab, "Caption", tabKeys[i], tabTexts[i], 44,
                                                {0, 10}, {290, 90}, kOtherCaption);
    screen.textTabButtons.emplace_back(caption.gameObject().GetComponent<engine::Label>());
  }

  screen.backButton = &ArtButton(world, panel, "Back", "shop/button_back", palette::kButton,
                                 {-840, kTabsY}, {110, 110});

  // The strip under its viewport, which clips it and takes the drags.
  RectTransform& viewport = Place(world, "Viewport", panel, kViewportOffset, kViewport);
  Fill(viewport, {0, 0, 0, 0}, true);
  viewport.gameObject().AddComponent<engine::RectMask>();
  RectTransform& strip =
      Place(world, "Content", viewport, {0, 0}, {kStripWidth, kViewport.y}, {0, 0.5f});
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
  scroll.SetContent(&strip);
  scroll.SetViewport(&viewport);
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  screen.content = &strip;
  screen.scrollRect = &scroll;

  RectTransform& offers = Section(world, strip, "OfferSection", kOffersX, kOffersWidth);
  screen.offerSection = &offers;
  screen.offerPackUI = &Offers(world, offers);
  RectTransform& gold = Section(world, strip, "GoldSection", kGoldX);
  screen.goldSection = &gold;
  Packs(world, Place(world, "Packs", gold, {0, 0}, {kSectionWidth, kViewport.y}),
        ShopCardKind::Gold, screen.goldItems);
  RectTransform& gem = Section(world, strip, "GemSection", kGemX);
  screen.gemSection = &gem;
  Packs(world, Place(world, "Packs", gem, {0, 0}, {kSectionWidth, kViewport.y}), ShopCardKind::Gem,
        screen.gemItems);

  place.gameObject().SetActive(false);
  return screen;
}

}  // namespace game
