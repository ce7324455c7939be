#include "game/scenes/reward_screen_layout.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/reward_screen.h"
#include "game/prefabs/sprite_loading.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// The battle palette, and this screen's own colours (plain fills where nothing draws).
using palette::kButton;
using palette::kGem;
using palette::kGold;
using palette::kPanel;
using palette::kTitle;
constexpr engine::Color kSlot{0.16f, 0.12f, 0.1f, 1.0f};
constexpr engine::Color kPlate{0.27f, 0.2f, 0.16f, 1.0f};
constexpr engine::Color kRibbon{0.85f, 0.26f, 0.23f, 1.0f};
// The loss greys the red ribbon down.
constexpr engine::Color kLossRibbon{0.55f, 0.55f, 0.6f, 1.0f};
constexpr engine::Color kLoss{0.95f, 0.5f, 0.45f, 1.0f};
constexpr engine::Color kCream{0.96f, 0.94f, 0.89f, 1.0f};
constexpr engine::Color kChest{0.54f, 0.35f, 0.2f, 1.0f};
constexpr engine::Color kBag{0.36f, 0.25f, 0.54f, 1.0f};

// Sprites are drawn at these sizes (tools/make_reward_sprites.py).
constexpr engine::Vec2 kPanelSize{1000, 760};
constexpr engine::Vec2 kPopupSize{900, 640};
// The gifts' panel leaves the reward screen's buttons showing under its backdrop.
constexpr engine::Vec2 kGiftPanelSize{900, 580};
constexpr engine::Vec2 kRibbonSize{820, 170};
constexpr engine::Vec2 kPlateSize{260, 104};
constexpr engine::Vec2 kChestSize{260, 240};
// The ribbon straddles the panel's top edge; its band's middle is this far above the ribbon's.
constexpr float kRibbonTop = 390.0f;
constexpr float kRibbonTextRise = 15.0f;
constexpr float kButtonRow = -265.0f;
constexpr engine::Vec2 kButtonSize{300, 110};

// The chest's looks, and the beats of its two animations (seconds of real time).
constexpr const char* kChestClosed = "ui/chest_closed";
constexpr const char* kChestTapped = "ui/chest_tapped";
constexpr const char* kChestOpen = "ui/chest_open";
constexpr float kChestShakeSeconds = 0.4f;
constexpr float kChestShake = 0.12f;
constexpr float kChestPopSeconds = 0.45f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kBagDropSeconds = 0.5f;
constexpr float kBagWobbleDegrees = 6.0f;
constexpr float kBagWobbleSeconds = 0.25f;

// A title on the red ribbon across the top of a panel `width` wide. Its box is taller than the
// band, since Persian and Arabic lines stand twice their size tall.
engine::LocalizedLabel& Banner(engine::World& world, RectTransform& parent, const std::string& key,
                               const std::string& text, float top, float width,
                               engine::Color tint = engine::Color::White()) {
  const float scale = width / kRibbonSize.x;
  RectTransform& ribbon =
      Place(world, "Ribbon", parent, {0, top}, {kRibbonSize.x * scale, kRibbonSize.y * scale});
  Art(world, ribbon, "ui/reward_ribbon", kRibbon, false, ArtFit::Stretch).SetColor(tint);
  return ShrinkToFit(Localized(world, ribbon, "Title", key, text, static_cast<int>(72 * scale),
                               {0, kRibbonTextRise * scale}, {560 * scale, 160 * scale}, kCream));
}

// A full-screen holder over the screen `parent` with its own dimmed backdrop, which takes every
// press meant for what lies below.
RectTransform& Overlay(engine::World& world, RectTransform& parent, const std::string& name) {
  RectTransform& overlay = RectTransform::Create(world, name, &parent);
  overlay.StretchToParent();
  Fill(overlay, kScreenDim, true);
  return overlay;
}

// One reward of the row: the HUD's dark plate with an icon on the left and a number.
RectTransform& RewardItem(engine::World& world, RectTransform& row, const std::string& name,
                          std::string_view icon, engine::Color fallback, engine::Label*& text) {
  RectTransform& item = Place(world, name, row, {}, kPlateSize);
  Art(world, item, "ui/hud_plate", kPlate, true, ArtFit::Stretch);
  Art(world, Place(world, "Icon", item, {-78, 0}, {80, 80}), icon, fallback, false);
  text = &ShrinkToFit(Text(world, item, "Text", "0", 52, {36, 0}, {160, 90}));
  return item;
}

void Stars(engine::World& world, RectTransform& win, RewardScreen& screen) {
  // The middle star is larger and raised, as on a medal.
  for (int i = 0; i < 3; ++i) {
    const bool middle = i == 1;
    const float size = middle ? 190.0f : 160.0f;
    RectTransform& slot =
        Place(world, "StarSlot" + std::to_string(i), win,
              {static_cast<float>(i - 1) * 210.0f, middle ? 195.0f : 165.0f}, {size, size});
    Art(world, slot, "ui/star_slot", kSlot, false);
    RectTransform& star = Place(world, "Star", slot, {}, {size, size});
    Art(world, star, "ui/star", kTitle, false);
    screen.stars.emplace_back(&star.gameObject());
  }
}

void WinPanel(engine::World& world, RectTransform& panel, RewardScreen& screen) {
  RectTransform& win = Place(world, "Win", panel, {}, kPanelSize);
  screen.parentWin = &win.gameObject();
  Banner(world, win, "TITLE_VICTORY", "Victory", kRibbonTop, kRibbonSize.x);
  Stars(world, win, screen);

  // The rewards side by side; a hidden item (no gems on a replay) leaves no gap.
  RectTransform& row = Row(world, "Rewards", win, {0, -35}, {940, 120}, 30.0f);
  screen.parentRewardRow = &row.gameObject();
  engine::Label* coinText = nullptr;
  engine::Label* gemText = nullptr;
  RewardItem(world, row, "Coin", "icons/coin", kGold, coinText);
  screen.coinText = coinText;
  screen.parentGemItem = &RewardItem(world, row, "Gem", "icons/gem", kGem, gemText).gameObject();
  screen.gemText = gemText;

  // The ability reward: a closed chest until it is opened, then the ability's icon and name.
  RectTransform& ability = Place(world, "Ability", row, {}, kPlateSize);
  engine::UiImage& plate = Art(world, ability, "ui/hud_plate", kPlate, true, ArtFit::Stretch);
  screen.rewardAbilityButton = &ability.gameObject().AddComponent<engine::Button>();
  screen.rewardAbilityButton->SetTargetGraphic(&plate);
  screen.abilityItemIcon =
      &Art(world, Place(world, "Icon", ability, {-78, 0}, {84, 84}), kChestClosed, kChest, false);
  engine::LocalizedLabel& name =
      ShrinkToFit(Localized(world, ability, "Name", "", "", 36, {36, 0}, {160, 90}));
  screen.abilityItemTitle = &name;
  screen.abilityItemText = &name.gameObject();
  name.gameObject().SetActive(false);
  screen.parentAbilityItem = &ability.gameObject();
  ability.gameObject().SetActive(false);

  RectTransform& tutorial = Place(world, "TutorialSuccess", win, {0, -35}, {900, 175});
  ShrinkToFit(Localized(world, tutorial, "Text", "TITLE_TUTORIAL_SUCCESS", "Well done!", 80, {0, 0},
                        {900, 175}, kTitle));
  screen.tutorialSuccessParent = &tutorial.gameObject();
  tutorial.gameObject().SetActive(false);
}

void LossPanel(engine::World& world, RectTransform& panel, RewardScreen& screen) {
  RectTransform& lose = Place(world, "Lose", panel, {}, kPanelSize);
  screen.parentLose = &lose.gameObject();
  Banner(world, lose, "TITLE_DEFEAT", "The gate has fallen", kRibbonTop, kRibbonSize.x,
         kLossRibbon);
  Art(world, Place(world, "Picture", lose, {0, 70}, {280, 280}), "ui/defeat", kLoss, false);
  lose.gameObject().SetActive(false);
}

// "TapChest" shakes the chest with its lid jolted up; "OpenChest" throws the lid back and lets
// the ability's icon rise out of it.
void ChestStates(engine::StateAnimator& animator, engine::Ref<engine::GameObject> icon) {
  animator.SetUnscaledTime(true);
  animator.AddState("TapChest", [](engine::GameObject& chest, engine::TweenManager& tweens) {
    if (auto* image = chest.GetComponent<engine::UiImage>()) {
      SetSprite(chest.world(), *image, kChestTapped);
    }
    return tweens.PunchScale(chest.transform(), engine::Vec3::One() * kChestShake,
                             kChestShakeSeconds, 8, 0.6f);
  });
  animator.AddState("OpenChest", [icon](engine::GameObject& chest, engine::TweenManager& tweens) {
    if (auto* image = chest.GetComponent<engine::UiImage>()) {
      SetSprite(chest.world(), *image, kChestOpen);
    }
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.PunchScale(chest.transform(), engine::Vec3::One() * kChestShake,
                                      kChestPopSeconds, 6, 0.8f));
    if (engine::GameObject* reveal = icon.get()) {
      reveal->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
      reveal->SetActive(true);
      sequence.Join(tweens.Scale(reveal->transform(), engine::Vec3::One(), kRevealSeconds)
                        .SetEase(engine::Ease::OutBack));
    }
    return sequence;
  });
}

void ChestPanel(engine::World& world, RectTransform& screenRect, RewardScreen& screen) {
  RectTransform& overlay = Overlay(world, screenRect, "AbilityChest");
  screen.abilityParent = &overlay.gameObject();
  RectTransform& panel = Place(world, "Panel", overlay, {}, kPopupSize);
  Art(world, panel, "ui/chest_panel", kPanel, true);
  Banner(world, panel, "TITLE_NEW_ABILITY", "New ability!", 330, 640);

  RectTransform& icon = Place(world, "AbilityIcon", panel, {0, 150}, {150, 150});
  engine::UiImage& iconImage = Picture(world, icon, "");
  iconImage.SetPreserveAspect(true);
  screen.abilityIcon = &iconImage;
  icon.gameObject().SetActive(false);  // the chest reveals it
  screen.abilityTitle =
      &ShrinkToFit(Localized(world, panel, "Name", "", "", 56, {0, -180}, {800, 125}, kTitle));
  ShrinkToFit(Localized(world, panel, "Hint", "HINT_TAP_CHEST", "Tap the chest!", 40, {0, -260},
                        {800, 90}, kCream));

  RectTransform& chest = Place(world, "Chest", panel, {0, -10}, kChestSize);
  engine::UiImage& look = Art(world, chest, kChestClosed, kChest, true);
  screen.chestButton = &chest.gameObject().AddComponent<engine::Button>();
  screen.chestButton->SetTargetGraphic(&look);
  auto& animator = chest.gameObject().AddComponent<engine::StateAnimator>();
  ChestStates(animator, &icon.gameObject());
  screen.chestAnimator = &animator;
  overlay.gameObject().SetActive(false);
}

// "BagEmpireGift" drops the bag in and gives it a little wobble.
engine::Tween BagEmpireGift(engine::GameObject& bag, engine::TweenManager& tweens) {
  bag.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  bag.transform().SetLocalRotation(0.0f);
  engine::Sequence sequence = tweens.CreateSequence();
  sequence.Append(tweens.Scale(bag.transform(), engine::Vec3::One(), kBagDropSeconds)
                      .SetEase(engine::Ease::OutBack));
  sequence.Append(tweens.LocalRotate(bag.transform(), kBagWobbleDegrees, kBagWobbleSeconds)
                      .SetEase(engine::Ease::InOutSine)
                      .SetLoops(2, engine::LoopType::Yoyo));
  return sequence;
}

void GiftPanel(engine::World& world, RectTransform& screenRect, RewardScreen& screen) {
  RectTransform& overlay = Overlay(world, screenRect, "EmpireGift");
  screen.parentEmpireGift = &overlay.gameObject();
  RectTransform& panel = Place(world, "Panel", overlay, {0, 50}, kGiftPanelSize);
  Art(world, panel, "ui/gift_panel", kPanel, true);
  Banner(world, panel, "TITLE_WIN_STREAK", "Win streak!", 300, 620);
  ShrinkToFit(Localized(world, panel, "Description", "DESCRIPTION_WIN_STREAK",
                        "Your gifts for the next battles", 40, {0, 175}, {800, 90}, kCream));

  RectTransform& bag = Place(world, "Bag", panel, {0, 35}, {200, 200});
  Art(world, bag, "ui/gift_bag", kBag, false);
  auto& animator = bag.gameObject().AddComponent<engine::StateAnimator>();
  animator.SetUnscaledTime(true);
  animator.AddState("BagEmpireGift", BagEmpireGift);
  screen.empireGiftAnimator = &animator;

  // The gifts in gift order: money boost, shrinker, turret boost.
  RectTransform& gifts = Row(world, "Gifts", panel, {0, -150}, {800, 160}, 40.0f);
  for (int i = 0; i < kGiftCount; ++i) {
    screen.itemsEmpireGifts.emplace_back(&GiftPicture(world, gifts, i, {150, 150}));
  }

  // A round cross in the corner: this closes the gifts, the reward screen's OK leaves.
  screen.closeEmpireGiftButton =
      &ArtButton(world, panel, "Close", "ui/button_close", kButton, {395, 225}, {100, 100});
  screen.closeEmpireGiftButton->SetInteractable(false);  // usable a second after it opens
  overlay.gameObject().SetActive(false);
}

}  // namespace

RewardScreen& BuildRewardScreen(engine::World& world) {
  RectTransform& screenRect = Screen(world, "RewardCanvas", "RewardScreen");
  auto& screen = screenRect.gameObject().AddComponent<RewardScreen>();
  RectTransform& panel = Place(world, "Panel", screenRect, {0, -30}, kPanelSize);
  Art(world, panel, "ui/reward_panel", kPanel, true);
  WinPanel(world, panel, screen);
  LossPanel(world, panel, screen);

  // Restart and OK after a loss, OK and the ad bonus after a win.
  RectTransform& buttons = Row(world, "Buttons", panel, {0, kButtonRow}, {940, 120}, 40.0f);
  screen.resetButton =
      &PopupButton(world, buttons, "Reset", "BUTTON_RESTART", "Restart", {}, kButtonSize);
  screen.okButton = &PopupButton(world, buttons, "Ok", "BUTTON_OK", "OK", {}, kButtonSize);
  // The ad bonus: a video badge and the share it adds.
  RectTransform& ad = Place(world, "Ad", buttons, {}, kButtonSize);
  engine::UiImage& adArt = SlicedArt(world, ad, "ui/popup_button", kButton, kPopupButtonBorder);
  screen.adButton = &ad.gameObject().AddComponent<engine::Button>();
  screen.adButton->SetTargetGraphic(&adArt);
  Art(world, Place(world, "Video", ad, {-75, 4}, {90, 72}), "ui/ad_video", kGem, false);
  Text(world, ad, "Caption", fmt::format("+{}%", std::lround(RewardScreen::kAdBonusShare * 100.0f)),
       48, {45, 4}, {160, 100}, palette::kInk);

  // Created after the panel, so they draw and take presses above it.
  ChestPanel(world, screenRect, screen);
  GiftPanel(world, screenRect, screen);

  screenRect.gameObject().SetActive(false);
  return screen;
}

}  // namespace game
