// The home tutorial: its block rules, and its steps in the shipped home as a player meets them.

#include "game/tutorial/tutorial_ui_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/testing/ui_driver.h"
#include "engine/ui/rect_transform.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/upgrade_screen.h"
#include "game/shop_ui/offer_pack_ui.h"
#include "game/shop_ui/popup_offer_pack.h"
#include "game/shop_ui/shop_screen.h"
#include "game/tutorial/tutorial_overlay.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

TEST(TutorialUIManager, FirstStepByProgressAndTheDailyClaim) {
  struct Case {
    int progress;
    bool claimable;
    int step;
  };
  const std::array<Case, 6> cases{
      {{0, true, 0}, {1, true, 4}, {1, false, 7}, {2, true, 17}, {4, false, 22}, {3, true, 0}}};
  for (const Case& c : cases)
    EXPECT_EQ(TutorialUIManager::FirstStep(c.progress, c.claimable), c.step) << c.progress;
}

TEST(TutorialUIManager, StepsJumpPastWhatThePlayerAlreadyHas) {
  EXPECT_EQ(TutorialUIManager::StepAfter(8, true, 1, 0), 11);
  EXPECT_EQ(TutorialUIManager::StepAfter(8, false, 1, 0), 9);
  // Two cards and two bought slots: a slot is free.
  EXPECT_EQ(TutorialUIManager::StepAfter(11, false, 2, 2), 14);
  EXPECT_EQ(TutorialUIManager::StepAfter(11, false, 3, 2), 12);
  EXPECT_EQ(TutorialUIManager::StepAfter(4, false, 0, 0), 5);
}

TEST(TutorialUIManager, ClosingABlockStoresTheNextProgress) {
  EXPECT_EQ(TutorialUIManager::ProgressOnClose(3, 0), 1);
  EXPECT_EQ(TutorialUIManager::ProgressOnClose(16, 1), 2);
  EXPECT_EQ(TutorialUIManager::ProgressOnClose(16, 2), std::nullopt);
  EXPECT_EQ(TutorialUIManager::ProgressOnClose(21, 2), 3);
  EXPECT_EQ(TutorialUIManager::ProgressOnClose(26, 4), 5);
  EXPECT_EQ(TutorialUIManager::ProgressOnClose(15, 1), std::nullopt);
}

// A home with the tutorial running from `progress` with `wins` levels won; `shape` changes the
// player further.
struct TutorialHome {
  explicit TutorialHome(int progress = 0, int wins = 0,
                        const std::function<void(UserData&)>& shape = {}) {
    UserData player = boot.NewPlayer();
    player.levelTutorial = progress;
    player.starLevels.assign(static_cast<std::size_t>(wins), 3);
    if (shape) shape(player);
    boot.SavePlayer(player);
    boot.EnterHome();
    tutorial = TutorialUIManager::Instance(boot.world);
    overlay = tutorial != nullptr ? tutorial->overlay.get() : nullptr;
  }
  // The step's waits end and its guide slides in.
  void Settle() { boot.world.AdvanceRealTime(2.2); }
  void PressBubble() { boot.Tap(overlay->imageTextBackground->gameObject()); }

  HomeBoot boot;
  TutorialUIManager* tutorial = nullptr;
  TutorialOverlay* overlay = nullptr;
};

TEST(TutorialUIManager, FirstBlockLeadsToTheTutorialLevelAndStoresProgressOne) {
  TutorialHome home;
  ASSERT_NE(home.tutorial, nullptr);
  ASSERT_TRUE(home.tutorial->Active());
  home.Settle();
  ASSERT_EQ(home.tutorial->step(), 0);
  EXPECT_TRUE(home.overlay->shown());
  EXPECT_TRUE(home.overlay->vuzuvShown());
  // A text step's bubble takes the tap, though its own picture catches no touches.
  home.PressBubble();
  home.Settle();
  ASSERT_EQ(home.tutorial->step(), 1);
  // Step 1 points at season 1: its press opens the level map.
  engine::GameObject* season = home.boot.world.FindPath("HomeCanvas/SafeArea/Pages/Page1/Season");
  ASSERT_NE(season, nullptr);
  home.boot.Tap(*season);
  home.Settle();
  ASSERT_EQ(home.tutorial->step(), 2);
  const MainUI* main = MainUI::Instance(home.boot.world);
  engine::Button* level = main->levelUI->GetTutorialLevelButton();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(home.overlay->handUI->gameObject().activeInHierarchy());
  home.boot.Tap(level->gameObject());
  home.Settle();
  ASSERT_EQ(home.tutorial->step(), 3);
  EXPECT_EQ(home.boot.SavedPlayer().levelTutorial, 0);
  home.tutorial->checkStep();
  EXPECT_FALSE(home.overlay->shown());
  EXPECT_EQ(home.boot.SavedPlayer().levelTutorial, 1);
}

TEST(TutorialUIManager, BottomRightHandShowsTheMaskButNoHand) {
  TutorialHome home;
  home.Settle();
  home.tutorial->tutorials[1].HandPosition = HandPosition::BottomRight;
  home.tutorial->nextStep();
  home.Settle();
  ASSERT_EQ(home.tutorial->step(), 1);
  EXPECT_NE(home.overlay->maskAnchors(), tutorial::ResetMaskAnchors());
  EXPECT_FALSE(home.overlay->handUI->gameObject().activeInHierarchy());
  EXPECT_FALSE(home.overlay->handTopUI->gameObject().activeInHierarchy());
  EXPECT_FALSE(home.overlay->handBottomRight->gameObject().activeInHierarchy());
}

TEST(TutorialUIManager, EveryStepTargetIsAButtonOfTheHome) {
  TutorialHome home(11, 0);
  ASSERT_NE(home.tutorial, nullptr);
  for (std::size_t i = 0; i < home.tutorial->tutorials.size(); ++i) {
    const TutorialData& record = home.tutorial->tutorials[i];
    for (const std::string& path : {record.TargetClickable, record.TargetShowOnly}) {
      if (path.empty()) continue;
      engine::GameObject* element = home.boot.world.FindPath(path);
      ASSERT_NE(element, nullptr) << "step " << i << ": " << path;
      if (path == record.TargetClickable) {
        EXPECT_NE(element->GetComponent<engine::Button>(), nullptr) << "step " << i << ": " << path;
      }
    }
  }
}

// What the player taps at a step of the second block: the record's target, the target the
// logic names, or the bubble.
enum class Tap { Record, Logic, Bubble };

TEST(TutorialUIManager, SecondBlockIsTappedThroughTheShopTheMapAndTheUpgradeScreen) {
  // After level "0" (its dynamite in the deck) and a win of level "1".
  TutorialHome home(1, 1, [](UserData& p) {
    p.takenAbilities = {AbilityType::Dinamit};
    p.selectAbilities = {AbilityType::Dinamit};
  });
  ASSERT_TRUE(home.tutorial->Active());
  home.Settle();
  const MainUI& main = *MainUI::Instance(home.boot.world);
  UpgradeScreen* upgrade = UpgradeScreen::Of(home.boot.world);
  ASSERT_NE(upgrade, nullptr);
  struct Case {
    int step;
    Tap tap;
  };
  // 12 and 13: the deck's one slot is taken; no Fire card is owned yet after one win.
  const std::array<Case, 13> cases{{{4, Tap::Record},
                                    {5, Tap::Logic},
                                    {6, Tap::Record},
                                    {7, Tap::Record},
                                    {8, Tap::Record},
                                    {9, Tap::Logic},
                                    {10, Tap::Bubble},
                                    {11, Tap::Record},
                                    {12, Tap::Bubble},
                                    {13, Tap::Bubble},
                                    {14, Tap::Bubble},
                                    {15, Tap::Bubble},
                                    {16, Tap::Bubble}}};
  for (const Case& c : cases) {
    ASSERT_EQ(home.tutorial->step(), c.step);
    ASSERT_TRUE(home.overlay->shown()) << c.step;
    engine::GameObject* target = nullptr;
    switch (c.tap) {
      case Tap::Record:
        target = home.boot.world.FindPath(home.tutorial->tutorials[c.step].TargetClickable);
        break;
      case Tap::Logic: {
        engine::Button* button = c.step == 5 ? main.shopScreen->offerPackUI->GetDailyItemButton(0)
                                             : upgrade->GetUpgradeTowerTab()->GetLevelButton(2);
        target = button != nullptr ? &button->gameObject() : nullptr;
        break;
      }
      case Tap::Bubble:
        target = &home.overlay->imageTextBackground->gameObject();
        break;
    }
    ASSERT_NE(target, nullptr) << c.step;
    // The bubble opens toward the middle of the screen (its width follows its text, which a
    // headless run does not measure), and the guide stands clear of the step's target.
    const engine::Rect guide = home.overlay->vuzuv->WorldBounds();
    const float inward = 640.0f - guide.center().x;
    const float bubbleSide =
        home.overlay->imageTextBackground->WorldBounds().center().x - guide.center().x;
    EXPECT_GT(inward * bubbleSide, 0.0f) << c.step;
    if (c.tap != Tap::Bubble) {
      EXPECT_FALSE(
          home.overlay->vuzuv->WorldBounds().Contains(engine::testing::UiDriver::CentreOf(*target)))
          << c.step;
    }
    if (c.step == 8) {
      // Outside the step's cut the mask takes the press: the map stays open.
      home.boot.Tap(*home.boot.world.FindPath("HomeCanvas/SafeArea/LevelMap/Back"));
      home.Settle();
      EXPECT_EQ(home.tutorial->step(), 8);
      EXPECT_TRUE(main.levelUI->gameObject().activeInHierarchy());
    }
    home.boot.Tap(*target);
    home.Settle();
    if (c.step == 5) {
      EXPECT_FALSE(main.shopScreen->offerPackUI->CanCliamDailyItem(0));
    }
  }
  EXPECT_FALSE(home.overlay->shown());
  EXPECT_TRUE(upgrade->shown());
  EXPECT_EQ(home.boot.SavedPlayer().levelTutorial, 2);
}

TEST(TutorialUIManager, ThirdBlockLeadsToTheFreezingTowerWithNoOfferOverItsSteps) {
  // After four wins, with gold enough for the offer check to fire and no freezing tower yet.
  TutorialHome home(2, 4, [](UserData& p) {
    std::erase_if(p.PurchasedTowers, [](const auto& t) { return t.towerType == TowerType::Freez; });
    p.CoinCollect = 1240;
    p.CoinConsume = 100;
  });
  ASSERT_TRUE(home.tutorial->Active());
  home.Settle();
  ASSERT_EQ(home.tutorial->step(), 17);
  const MainUI& main = *MainUI::Instance(home.boot.world);
  for (const int step : {17, 18, 19}) {
    ASSERT_EQ(home.tutorial->step(), step);
    home.boot.Tap(*home.boot.world.FindPath(home.tutorial->tutorials[step].TargetClickable));
    home.Settle();
    // The upgrade screen's offer check waits while a step shows.
    EXPECT_FALSE(main.popupOfferPack->gameObject().activeInHierarchy()) << step;
  }
  ASSERT_EQ(home.tutorial->step(), 20);
  UpgradeTowerTab& towers = *UpgradeScreen::Of(home.boot.world)->GetUpgradeTowerTab();
  EXPECT_EQ(towers.towerType(), TowerType::Freez);
  home.boot.Tap(towers.GetLevelButton(0)->gameObject());
  home.Settle();
  ASSERT_EQ(home.tutorial->step(), 21);
  home.PressBubble();
  EXPECT_FALSE(home.overlay->shown());
  EXPECT_EQ(home.boot.SavedPlayer().levelTutorial, 3);
}

}  // namespace
}  // namespace game
