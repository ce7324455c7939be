/*
 * Builds the popups that end a dungeon run: one that collects the skulls and, when there is a
 * dungeon to read milestones from, one for a win with its reward cards and final chest. Both are
 * returned hidden with their view's fields filled in. The chest's movement is kept here too, as
 * two functions that the overlay registers as animator states; the second finds the reward by name
 * beside the chest, so the overlay's object names and nesting are part of how it works.
 */
#include "game/scenes/dungeon_run_layout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/config/level_resources.h"
#include "game/home/dungeon/popup_collect_dungeon.h"
#include "game/home/dungeon/win_dungeon_popup.h"
#include "game/prefabs/sprite_loading.h"
#include "game/scenes/dungeon_layout_parts.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using dungeon_layout::Action;
using dungeon_layout::Badge;
using dungeon_layout::ButtonArt;
using dungeon_layout::Caption;
using dungeon_layout::kCard;
using dungeon_layout::kSkull;
using engine::RectTransform;

using palette::kButton;
using palette::kGem;
using palette::kGold;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;
constexpr engine::Color kChest{0.6f, 0.38f, 0.18f, 1.0f};
// The chest is opened over a darker screen than the popups', so the list behind stays quiet.
constexpr engine::Color kChestDim{0.0f, 0.0f, 0.0f, 0.85f};

// Panels and cards are drawn at their layout sizes (tools/make_dungeon_sprites.py).
constexpr engine::Vec2 kWinPanelSize{1100, 760};
constexpr engine::Vec2 kRewardCardSize{190, 250};
// Measured from centre to centre, so cards 190 wide stand 25 apart. Five of them span 4 * 215 +
// 190 = 1050 of the win panel's 1100.
constexpr float kRewardCardSpacing = 215.0f;
// The chest's three looks and how its two states move it (real time: the battle is stopped).
constexpr const char* kChestClosed = "dungeon/chest_closed";
constexpr const char* kChestAjar = "dungeon/chest_ajar";
constexpr const char* kChestOpen = "dungeon/chest_open";
constexpr float kChestPunch = 0.15f;
constexpr float kChestPunchSeconds = 0.4f;
// Shorter than the punch it runs beside, so the reward is at full size before the chest comes to
// rest.
constexpr float kRewardRiseSeconds = 0.35f;

// Builds the popup with two ways to take the skulls: the plain collect button, which is also the
// view's close button, and the ad button with its badge. The amount shows 0 until it is given a
// value.
PopupCollectDungeon& BuildCollect(engine::World& world) {
  RectTransform& screen = Screen(world, "DungeonCollectCanvas", "PopupCollectDungeon");
  auto& collect = screen.gameObject().AddComponent<PopupCollectDungeon>();
  RectTransform& panel = Place(world, "Popup", screen, {0, 0}, {900, 620});
  Art(world, panel, "dungeon/popup_panel", kPanel, true, ArtFit::Stretch);
  collect.popup = &panel;
  Caption(world, panel, "Title", "TITLE_DUNGEON_RUN_OVER", "Run over", 66, {0, 230}, {760, 90});
  Caption(world, panel, "Description", "DESCRIPTION_DUNGEON_COLLECT", "Skulls from this run", 36,
          {0, 140}, {760, 60}, engine::Color::White());
  RectTransform& amount = Place(world, "Skulls", panel, {0, 20}, {600, 140});
  Art(world, Place(world, "Icon", amount, {-150, 0}, {120, 120}), "icons/skull", kSkull, false);
  collect.valueCollectText = &Text(world, amount, "Text", "0", 80, {70, 0}, {360, 120});
  collect.valueCollectText->SetBold(true);
  collect.closeButton =
      &Action(world, panel, "Close", "BUTTON_DUNGEON_COLLECT", "Collect", {-190, -200}, {320, 120});
  collect.adButton =
      &Action(world, panel, "Ad", "BUTTON_WATCH_AD", "Watch ad", {190, -200}, {320, 120});
  Badge(world, RectTransform::Of(collect.adButton->gameObject()), "\u00d72");
  screen.gameObject().SetActive(false);
  return collect;
}

// "TapChest": the chest shakes and lifts its lid.
engine::Tween TapChest(engine::GameObject& chest, engine::TweenManager& tweens) {
  // With no image on the object the sprite stays as it is, but the punch still plays.
  if (auto* image = chest.GetComponent<engine::UiImage>())
    SetSprite(chest.world(), *image, kChestAjar);
  return tweens.PunchScale(chest.transform(), {kChestPunch, kChestPunch, 0.0f}, kChestPunchSeconds);
}

// "OpenChest": the lid flies open and the reward rises out of it.
engine::Tween OpenChest(engine::GameObject& chest, engine::TweenManager& tweens) {
  if (auto* image = chest.GetComponent<engine::UiImage>())
    SetSprite(chest.world(), *image, kChestOpen);
  engine::Sequence sequence = tweens.CreateSequence();
  // The punch is appended first so that the reward's rise, joined below, starts together with it
  // and not after it. The whole sequence lasts 0.4 seconds, the longer of the two.
  sequence.Append(
      tweens.PunchScale(chest.transform(), {kChestPunch, kChestPunch, 0.0f}, kChestPunchSeconds));
  engine::Transform* parent = chest.transform().parent();
  // The reward is a sibling of the chest, found through their parent by the name BuildChestOverlay
  // gives it. Renaming or moving it there would leave only the punch, with the reward still at
  // scale zero.
  if (engine::Transform* reward = parent != nullptr ? parent->Find("Reward") : nullptr) {
    sequence.Join(tweens.Scale(*reward, {1.0f, 1.0f, 1.0f}, kRewardRiseSeconds)
                      .SetEase(engine::Ease::OutBack));
  }
  return sequence;
}

// The overlay over the whole screen in which the final chest is opened.
void BuildChestOverlay(engine::World& world, RectTransform& screen, WinDungeonPopup& win) {
  RectTransform& overlay = Place(world, "Chest", screen, {0, 0}, {0, 0});
  // The stretch gives the overlay its size, so the zero size above is only a starting value.
  overlay.StretchToParent();
  Fill(overlay, kChestDim, true);
  Picture(world, Place(world, "Rays", overlay, {0, 20}, {760, 760}), "dungeon/chest_rays");
  RectTransform& chest = Place(world, "ChestButton", overlay, {0, -20}, {340, 310});
  engine::UiImage& art = Art(world, chest, kChestClosed, kChest, true);
  win.chestButton = &chest.gameObject().AddComponent<engine::Button>();
  win.chestButton->SetTargetGraphic(&art);
  auto& animator = chest.gameObject().AddComponent<engine::StateAnimator>();
  animator.SetUnscaledTime(true);
  // Both states are registered under the popup's own constants, so the names cannot drift apart
  // between the layout and the view.
  animator.AddState(WinDungeonPopup::kTapChestState, TapChest);
  animator.AddState(WinDungeonPopup::kOpenChestState, OpenChest);
  win.chestAnimator = &animator;
  RectTransform& reward = Place(world, "Reward", overlay, {0, 230}, {400, 130});
  // The reward is active but scaled to nothing, so it cannot be seen until OpenChest scales it up
  // to 1.
  reward.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  // Builds the reward for one currency, writes its label into the view's field and returns the
  // object. Both variants fill the same place, so they are meant to be shown one at a time.
  auto variant = [&](const std::string& name, const char* sprite, engine::Color color,
                     engine::Ref<engine::Label>& text) -> engine::GameObject& {
    RectTransform& rect = Place(world, name, reward, {0, 0}, {400, 130});
    Art(world, Place(world, "Icon", rect, {-90, 0}, {110, 110}), sprite, color, false);
    text = &Text(world, rect, "Amount", "0", 80, {60, 0}, {220, 120});
    text->SetBold(true);
    return rect.gameObject();
  };
  win.parentGem = &variant("Gem", "icons/gem", kGem, win.gemText);
  win.parentGold = &variant("Gold", "icons/gold", kGold, win.goldText);
  Caption(world, overlay, "Hint", "TITLE_DUNGEON_TAP_CHEST", "Tap the chest!", 48, {0, -260},
          {800, 70}, engine::Color::White());
  win.parentChest = &overlay.gameObject();
  overlay.gameObject().SetActive(false);
}

WinDungeonPopup& BuildWin(engine::World& world, const DungeonData& dungeon) {
  RectTransform& screen = Screen(world, "DungeonWinCanvas", "WinDungeonPopup");
  auto& win = screen.gameObject().AddComponent<WinDungeonPopup>();
  RectTransform& panel = Place(world, "Popup", screen, {0, 0}, kWinPanelSize);
  Art(world, panel, "dungeon/win_panel", kPanel, true, ArtFit::Stretch);
  Caption(world, panel, "Title", "TITLE_DUNGEON_CLEARED", "Dungeon cleared!", 72, {0, 300},
          {900, 100});
  Caption(world, panel, "Description", "DESCRIPTION_DUNGEON_CLEARED", "Every wave beaten", 36,
          {0, 215}, {900, 60}, engine::Color::White());
  // A card per milestone but the chest, then the chest's own card, centred as one row.
  const int cards = static_cast<int>(dungeon.RewardLevels.size());
  // Half the row's length to the left of the centre. Four cards start at -0.5 * 3 * 215 = -322.5
  // and the chest, the last of them, ends up at 322.5; a lone chest stands at 0.
  const float first = -0.5f * static_cast<float>(cards - 1) * kRewardCardSpacing;
  // Stops one short, because the last milestone is the chest and gets its own card below.
  for (int i = 0; i + 1 < cards; ++i) {
    RectTransform& card =
        Place(world, "Reward" + std::to_string(i), panel,
              {first + static_cast<float>(i) * kRewardCardSpacing, 10}, kRewardCardSize);
    Art(world, card, "dungeon/reward_card", kCard, false, ArtFit::Stretch);
    // The three lists grow together, so one index gives the icon, currency and amount of the same
    // milestone.
    win.iconRewards.emplace_back(&Icon(world, card, "Icon", "", {0, 45}, {110, 110}));
    win.currencyItems.emplace_back(&Icon(world, card, "Currency", "", {-50, -70}, {46, 46}));
    win.amountRewards.emplace_back(&Text(world, card, "Amount", "0", 40, {25, -70}, {120, 56}));
  }
  RectTransform& chestCard =
      Place(world, "FinalChest", panel,
            {first + static_cast<float>(cards - 1) * kRewardCardSpacing, 10}, kRewardCardSize);
  // The whole card is the chest's button, so its background is kept as the target graphic.
  engine::UiImage& chestArt =
      Art(world, chestCard, "dungeon/reward_card", kCard, true, ArtFit::Stretch);
  win.chestItemButton = &chestCard.gameObject().AddComponent<engine::Button>();
  win.chestItemButton->SetTargetGraphic(&chestArt);
  Icon(world, chestCard, "Icon", "dungeon/final_chest", {0, 45}, {120, 120});
  Caption(world, chestCard, "Caption", "TITLE_DUNGEON_FINAL_CHEST", "Final chest", 30, {0, -70},
          {180, 50}, engine::Color::White());
  win.okButton = &Action(world, panel, "Ok", "BUTTON_OK", "OK", {0, -285}, {320, 110});
  // The overlay hangs on the screen and not on the panel, so it can cover all of it, and it comes
  // after the panel so that it lies on top.
  BuildChestOverlay(world, screen, win);
  screen.gameObject().SetActive(false);
  return win;
}

}  // namespace

void BuildDungeonRunPopups(engine::World& world, GameUI& ui, const DungeonData* dungeon) {
  // Created in this order so the win popup draws, and takes presses, above the collect popup.
  ui.popupCollectDungeon = &BuildCollect(world);
  // Without a dungeon the hub's win popup field is left as it was, so code that uses it must allow
  // for there being none.
  if (dungeon != nullptr) ui.popupWinDungeon = &BuildWin(world, *dungeon);
}

}  // namespace game
