#include "game/scenes/reward_screen_layout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/popup_revive_view.h"
#include "game/battle_ui/reward_screen.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

using palette::kButton;
using palette::kInk;
using palette::kPanel;
constexpr engine::Color kStar = palette::kTitle;
using palette::kGem;
using palette::kGold;

engine::Button& Action(engine::World& world, RectTransform& parent, const std::string& name,
                       const std::string& caption, engine::Vec2 offset) {
  RectTransform& rect = Place(world, name, parent, offset, {300, 100});
  Fill(rect, kButton, true);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  Text(world, rect, "Caption", caption, 48, {0, 0}, {300, 100}, kInk);
  return button;
}

}  // namespace

RewardScreen& BuildRewardScreen(engine::World& world) {
  RectTransform& screenRect = Screen(world, "RewardCanvas", "RewardScreen");
  auto& screen = screenRect.gameObject().AddComponent<RewardScreen>();
  RectTransform& panel = Place(world, "Panel", screenRect, {0, 0}, {1000, 760});
  Fill(panel, kPanel, true);

  RectTransform& win = Place(world, "Win", panel, {0, 120}, {1000, 500});
  Text(world, win, "Title", "Victory", 90, {0, 190}, {900, 120}, kStar);
  for (int i = 0; i < 3; ++i) {
    RectTransform& star = Place(world, "Star" + std::to_string(i), win,
                                {static_cast<float>(i - 1) * 170.0f, 60}, {130, 130});
    Fill(star, kStar);
    screen.stars.emplace_back(&star.gameObject());
  }
  RectTransform& row = Place(world, "Rewards", win, {0, -100}, {900, 110});
  screen.parentRewardRow = &row.gameObject();
  RectTransform& coinItem = Place(world, "Coin", row, {-260, 0}, {260, 100});
  Fill(Place(world, "Icon", coinItem, {-90, 0}, {60, 60}), kGold);
  screen.coinText = &Text(world, coinItem, "Text", "0", 48, {40, 0}, {200, 100});
  RectTransform& gemItem = Place(world, "Gem", row, {0, 0}, {260, 100});
  Fill(Place(world, "Icon", gemItem, {-90, 0}, {60, 60}), kGem);
  screen.gemText = &Text(world, gemItem, "Text", "0", 48, {40, 0}, {200, 100});
  screen.parentGemItem = &gemItem.gameObject();
  RectTransform& abilityItem = Place(world, "Ability", row, {260, 0}, {260, 100});
  Fill(abilityItem, {0.4f, 0.3f, 0.6f, 1.0f}, true);
  screen.rewardAbilityButton = &abilityItem.gameObject().AddComponent<engine::Button>();
  engine::Label& abilityName = Text(world, abilityItem, "Name", "?", 36, {0, 0}, {260, 100});
  screen.abilityItemTitle = &abilityName;
  screen.abilityItemText = &abilityName.gameObject();
  screen.parentAbilityItem = &abilityItem.gameObject();
  engine::Label& tutorial =
      Text(world, win, "TutorialSuccess", "Well done!", 64, {0, -100}, {900, 110}, kStar);
  screen.tutorialSuccessParent = &tutorial.gameObject();
  screen.parentWin = &win.gameObject();

  engine::Label& lose = Text(world, panel, "Lose", "The gate has fallen", 80, {0, 150}, {900, 200},
                             {0.95f, 0.5f, 0.45f, 1.0f});
  screen.parentLose = &lose.gameObject();

  screen.okButton = &Action(world, panel, "Ok", "OK", {0, -280});
  screen.adButton = &Action(world, panel, "Ad", "+25%", {340, -280});
  screen.resetButton = &Action(world, panel, "Reset", "Restart", {-340, -280});

  // The ability chest: three taps shake it, open it and put it away.
  RectTransform& chestPanel = Place(world, "AbilityChest", screenRect, {0, 0}, {800, 600});
  Fill(chestPanel, kPanel, true);
  screen.abilityTitle = &Text(world, chestPanel, "Title", "", 56, {0, 220}, {760, 100}, kStar);
  RectTransform& chest = Place(world, "Chest", chestPanel, {0, -20}, {260, 220});
  Fill(chest, {0.6f, 0.38f, 0.18f, 1.0f}, true);
  screen.chestButton = &chest.gameObject().AddComponent<engine::Button>();
  screen.abilityParent = &chestPanel.gameObject();
  chestPanel.gameObject().SetActive(false);

  // The win-streak gifts, in gift order: money boost, shrinker, turret boost.
  RectTransform& gifts = Place(world, "EmpireGift", screenRect, {0, 0}, {900, 520});
  Fill(gifts, kPanel, true);
  Text(world, gifts, "Title", "Win streak!", 64, {0, 180}, {860, 100}, kStar);
  const engine::Color giftColors[] = {kGold, {0.6f, 0.45f, 0.9f, 1.0f}, {0.9f, 0.4f, 0.3f, 1.0f}};
  for (int i = 0; i < 3; ++i) {
    RectTransform& gift = Place(world, "Gift" + std::to_string(i), gifts,
                                {static_cast<float>(i - 1) * 220.0f, 10}, {160, 160});
    Fill(gift, giftColors[i]);
    gift.gameObject().SetActive(false);
    screen.itemsEmpireGifts.emplace_back(&gift.gameObject());
  }
  screen.closeEmpireGiftButton = &Action(world, gifts, "Close", "OK", {0, -180});
  screen.closeEmpireGiftButton->SetInteractable(false);  // usable a second after it opens
  screen.parentEmpireGift = &gifts.gameObject();
  gifts.gameObject().SetActive(false);

  screenRect.gameObject().SetActive(false);
  return screen;
}

PopupReviveView& BuildRevivePopup(engine::World& world) {
  RectTransform& viewRect = Screen(world, "ReviveCanvas", "PopupRevive");
  auto& view = viewRect.gameObject().AddComponent<PopupReviveView>();
  RectTransform& panel = Place(world, "Popup", viewRect, {0, 0}, {900, 640});
  Fill(panel, kPanel, true);
  view.popup = &panel;
  Text(world, panel, "Title", "Revive?", 80, {0, 220}, {860, 110}, kStar);
  view.parentDescription =
      &Text(world, panel, "Description", "The gate has fallen. Stand it up again?", 40, {0, 100},
            {860, 100})
           .gameObject();
  RectTransform& warning = Place(world, "LoseGift", panel, {0, 90}, {860, 200});
  Text(world, warning, "Text", "Giving up ends your win streak!", 44, {0, 50}, {860, 80},
       {0.95f, 0.5f, 0.45f, 1.0f});
  const engine::Color giftColors[] = {kGold, {0.6f, 0.45f, 0.9f, 1.0f}, {0.9f, 0.4f, 0.3f, 1.0f}};
  for (int i = 0; i < 3; ++i) {
    RectTransform& gift = Place(world, "Gift" + std::to_string(i), warning,
                                {static_cast<float>(i - 1) * 140.0f, -50}, {100, 100});
    Fill(gift, giftColors[i]);
    gift.gameObject().SetActive(false);
    view.imagesAbilities.emplace_back(&gift.gameObject());
  }
  view.parentLoseGift = &warning.gameObject();
  warning.gameObject().SetActive(false);
  view.currencyText = &Text(world, panel, "Currency", "Gold", 40, {-120, -60}, {200, 80}, kGold);
  view.priceText = &Text(world, panel, "Price", "0", 56, {80, -60}, {200, 80});
  view.reviveButton = &Action(world, panel, "Revive", "Revive", {170, -220});
  view.closeButton = &Action(world, panel, "Close", "Give up", {-170, -220});
  viewRect.gameObject().SetActive(false);
  return view;
}

}  // namespace game
