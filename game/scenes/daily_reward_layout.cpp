/*
 * Builds the row of daily rewards and registers the template its day cards are made from. A card
 * holds the parts for every state at once, ordinary or grand chest, locked, claimable or claimed,
 * and its item component gets a pointer to each part it has to switch. The view gets the template
 * name and the row, and no cards are made here. A fresh card starts as an ordinary, locked day.
 */
#include "game/scenes/daily_reward_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/data/app_data.h"
#include "game/home/daily/daily_reward_item.h"
#include "game/home/daily/daily_reward_view.h"
#include "game/scenes/home_popup_parts.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kGold;
using palette::kInk;
using palette::kTitle;

constexpr engine::Color kLocked{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Vec2 kItemSize{210, 320};

// Makes a picture that the item only shows or hides, so the object is returned instead of the
// image. `shown` is its starting state, and it never takes presses.
engine::GameObject& Part(engine::World& world, RectTransform& item, const std::string& name,
                         std::string_view sprite, engine::Color fallback, engine::Vec2 offset,
                         engine::Vec2 size, bool shown) {
  RectTransform& rect = Place(world, name, item, offset, size);
  Art(world, rect, sprite, fallback, false);
  rect.gameObject().SetActive(shown);
  return rect.gameObject();
}

// A see-through `tint` in the card's own shape, over the card.
void Shade(engine::World& world, RectTransform& rect, engine::Color tint) {
  // Art receives the tint as its fallback colour, so the tint is also set on the image afterwards
  // to make sure it applies when the sprite is found.
  Art(world, rect, "daily/day", tint, false, ArtFit::Stretch).SetColor(tint);
}

// One day: its title, an ordinary day's currency and amount, the grand chest's parts, the
// states' marks and the claim button with its label or countdown.
void BuildDay(engine::GameObject& root) {
  engine::World& world = root.world();
  RectTransform& item = RectTransform::Of(root);
  item.SetSizeDelta(kItemSize);
  auto& day = root.AddComponent<DailyRewardItem>();
  // Without the app data the card is still built, and the two sprite fields keep their defaults.
  if (const AppData* data = AppData::Instance(world)) {
    day.goldSprite = data->goldSprite();
    day.gemSprite = data->gemSprite();
  }
  // Made before the card so that it lies behind it: 280 by 390 against 210 by 320 leaves a rim of
  // 35 px all round.
  day.glow =
      &Part(world, item, "Glow", "daily/glow", {1.0f, 0.9f, 0.4f, 0.5f}, {0, 0}, {280, 390}, false);
  Art(world, Place(world, "Card", item, {}, kItemSize), "daily/day", kParchment, false,
      ArtFit::Stretch);
  day.titleDay =
      &Localized(world, item, "Title", "TITLE_DAY", "Day", 40, {0, 128}, {190, 56}, kInk);

  // The ordinary reward stays active while the chest group is switched off below. The two occupy
  // the same area, so the item must hide one when it shows the other.
  RectTransform& reward = Place(world, "Reward", item, {0, 20}, {150, 150});
  day.iconReward = &Icon(world, reward, "Icon", "", {0, 20}, {110, 110});
  day.amountRewardText = &Text(world, reward, "Amount", "0", 40, {0, -60}, {190, 50}, kInk);

  RectTransform& chest = Place(world, "Chest", item, {}, {190, 200});
  day.parentChest = &chest.gameObject();
  // The closed and open chests share one position and size, so swapping them does not make the
  // picture jump.
  day.chestClose =
      &Part(world, chest, "Closed", "chests/chest_gold_closed", kGold, {0, 22}, {150, 126}, true);
  day.chestOpen =
      &Part(world, chest, "Open", "chests/chest_gold_open", kGold, {0, 22}, {150, 126}, false);
  // Both amounts on one line above the lock.
  Icon(world, chest, "GoldIcon", "icons/gold", {-78, -62}, {34, 34});
  // The line uses the group's full width: the gold amount ends at 2, the gem icon starts at 3 and
  // the gem amount ends at 96. Larger text or icons would collide.
  day.amountGoldChest = &Text(world, chest, "Gold", "0", 28, {-30, -62}, {64, 36}, kInk);
  Icon(world, chest, "GemIcon", "icons/gem", {20, -62}, {34, 34});
  day.amountGemChest = &Text(world, chest, "Gem", "0", 28, {64, -62}, {64, 36}, kInk);
  chest.gameObject().SetActive(false);
  // The ribbon is 220 px wide and overhangs the 210 px card by 5 px on each side. It hangs under
  // the card and not under the chest, so it has to be shown separately.
  RectTransform& grand = Place(world, "Grand", item, {0, 84}, {220, 52});
  Art(world, grand, "daily/ribbon", kButton, false);
  Localized(world, grand, "Caption", "TITLE_GRAND_CHEST", "Grand chest", 28, {0, 2}, {190, 44},
            kInk);
  grand.gameObject().SetActive(false);
  day.grandChest = &grand.gameObject();
  day.rewardChest =
      &Part(world, item, "RewardBurst", "daily/reward_burst", kGold, {0, 60}, {220, 180}, false);

  // Covers the whole card and is made after its contents, so the shade dims them all. It is not
  // hidden here, which is why a new card looks locked until the item sets its state.
  RectTransform& lock = Place(world, "Lock", item, {}, kItemSize);
  Shade(world, lock, kLocked);
  Art(world, Place(world, "Padlock", lock, {0, -118}, {60, 60}), "home/icon_lock", kButton, false);
  day.lockObject = &lock.gameObject();
  RectTransform& claimed = Place(world, "Claimed", item, {}, kItemSize);
  Shade(world, claimed, {1.0f, 1.0f, 1.0f, 0.4f});
  day.claimed = &claimed.gameObject();
  // The check mark is a child of the card, not of the claimed shade, so it keeps its full colour
  // and needs its own switching.
  day.iconClaimed =
      &Part(world, item, "Check", "missions/done", kDoneGreen, {0, -110}, {90, 90}, false);
  claimed.gameObject().SetActive(false);

  // Takes the same place as the padlock at y -118, since a day is either locked or claimable. The
  // lower edge at -155 stays inside the card's -160.
  RectTransform& claim = Place(world, "Claim", item, {0, -118}, {200, 74});
  // The sliced border keeps the button's corners undistorted when the sprite is stretched to 200
  // by 74.
  engine::UiImage& face = SlicedArt(world, claim, "ui/popup_button", kButton, kPopupButtonBorder);
  auto& button = claim.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  day.claimButton = &button;
  // The claim text or the countdown, so no localised binding.
  day.titleClaimText = &Text(world, claim, "Caption", "", 32, {0, 2}, {180, 64}, kInk);
  claim.gameObject().SetActive(false);
  day.claim = &claim.gameObject();
}

}  // namespace

DailyRewardView& BuildDailyRewardView(engine::World& world, RectTransform& parent) {
  // Registered before the view is created, so the name is known by the time the view makes its
  // first card.
  world.templates().Register(kDailyRewardItemTemplate, BuildDay);
  RectTransform& row = Place(world, "DailyRewards", parent, {0, -40}, {1640, 400});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  // Seven cards would take 7 * 210 + 6 * 22 = 1602 px of the row's 1640. An eighth would not fit.
  layout.SetSpacing(22.0f);
  layout.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
  auto& view = row.gameObject().AddComponent<DailyRewardView>();
  view.dailyRewardItemPrefab = kDailyRewardItemTemplate;
  // The row carries the view and is also the cards' parent, so the layout group on it arranges
  // each card the view adds.
  view.parentDailyReward = &row;
  return view;
}

}  // namespace game
