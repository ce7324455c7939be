// The battle tutorial's step machine in the shipped battle of level "0": its coin, close and
// restart rules, driven by its triggers as the battle calls them.

#include <gtest/gtest.h>

#include <array>

#include "game/battle/game_manager.h"
#include "game/battle/map_loader.h"
#include "game/battle/path_manager.h"
#include "game/battle/road_item.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/next_wave_view.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace game {
namespace {

using testing::TutorialBattle;

// Steps forward through the records to `step` and lets it settle.
void GoTo(TutorialBattle& battle, int step) {
  // The first step must be on screen before the records are walked. A failed assertion here leaves
  // only this helper, and the calling test carries on.
  ASSERT_TRUE(battle.AwaitStep(battle.tutorial->step()));
  // nextStep moves on without closing the step, so the progress that closing would store on the
  // way is not stored. The walk only goes forward; a target already passed leaves the step as it
  // is.
  while (battle.tutorial->step() < step)
    battle.tutorial->nextStep();
  battle.world.StepFrames(testing::kSettleFrames);
}

TEST(TutorialGameManager, CoinsMoveTheCoinStepsOn) {
  struct Case {
    int from;
    int coin;
    int to;
  };
  // Each threshold is tried from both sides where it matters: step 5 stays at 99 and moves at 100,
  // step 9 stays at 199 and moves at 200. From step 33 a single call with 150 coins lands on 35,
  // passing 34, which also moves at 100.
  const std::array<Case, 8> cases{{
      {5, 99, 5},
      {5, 100, 6},
      {9, 199, 9},
      {9, 200, 10},
      {25, 100, 26},
      {33, 150, 35},
      {34, 100, 35},
      {33, 99, 33},
  }};
  for (const Case& c : cases) {
    // Every case gets its own battle, so neither the step nor the coins of one row reach the next.
    TutorialBattle battle;
    GoTo(battle, c.from);
    battle.tutorial->SetCoin(c.coin);
    EXPECT_EQ(battle.tutorial->step(), c.to) << c.from << " at " << c.coin;
  }
}

TEST(TutorialGameManager, MarkerStepLeftByCoinsNoLongerClosesOnThePress) {
  TutorialBattle battle;
  GoTo(battle, 5);
  battle.tutorial->SetCoin(100);
  ASSERT_EQ(battle.tutorial->step(), 6);
  // Invokes the button's handlers directly, without the mask or a real press in between. If step
  // 5's handler were still bound, it would close step 6, which the coins have just opened.
  battle.manager->pathManager->GetNextWaveByIndex(0)->waveStartButton->onClick().Invoke();
  EXPECT_TRUE(battle.overlay->shown());
  EXPECT_EQ(battle.tutorial->step(), 6);
}

TEST(TutorialGameManager, ClosingAStepLocksGivesTimeBackAndStoresProgress) {
  struct Case {
    int step;
    bool locked;
    float timeScale;
    int progress;  // the saved tutorial progress after the close; -1: unchanged (0)
  };
  // The rows show that the three effects are independent: closing 9 locks input but lets time run,
  // closing 33 leaves time stopped, and only 27, 32 and 35 of these steps store progress.
  const std::array<Case, 6> cases{{
      {9, true, 1.0f, 0},
      {20, false, 1.0f, 0},
      {27, false, 1.0f, 4},
      {32, false, 1.0f, 6},
      {33, false, 0.0f, 0},
      {35, false, 1.0f, 11},
  }};
  for (const Case& c : cases) {
    TutorialBattle battle;
    GoTo(battle, c.step);
    // Time stands still while a step is shown, so a scale of 1 after the close must come from the
    // close itself.
    ASSERT_EQ(battle.world.time().timeScale(), 0.0f);
    battle.tutorial->checkStep();
    EXPECT_FALSE(battle.overlay->shown()) << c.step;
    EXPECT_EQ(battle.Locked(), c.locked) << c.step;
    EXPECT_EQ(battle.world.time().timeScale(), c.timeScale) << c.step;
    const UserData saved = battle.SavedPlayer();
    EXPECT_EQ(saved.levelTutorial, c.progress) << c.step;
    // Only progress 6 marks the tutorial finished. Step 35 stores 11 and leaves the flag false
    // here, because step 32 was passed without being closed.
    EXPECT_EQ(saved.finishTutorial, c.progress == 6) << c.step;
  }
}

// Step 0 is linked to its successor, so one close shows step 1 at once and the overlay never stays
// hidden waiting for a trigger.
TEST(TutorialGameManager, LinkedStepGoesStraightOn) {
  TutorialBattle battle;
  GoTo(battle, 0);
  battle.tutorial->checkStep();
  EXPECT_EQ(battle.tutorial->step(), 1);
  EXPECT_TRUE(battle.overlay->shown());
}

TEST(TutorialGameManager, RestartShowsTheFirstStepAtOnceWithoutStaleHandlers) {
  TutorialBattle battle;
  GoTo(battle, 12);
  // Kept from before the restart so that a handler left on this button can be provoked afterwards.
  engine::Button* oldTarget = battle.ring->buttons[1].get();
  battle.manager->RestartGame();
  EXPECT_EQ(battle.tutorial->step(), 0);
  EXPECT_TRUE(battle.overlay->shown());
  EXPECT_EQ(battle.world.time().timeScale(), 0.0f);
  // The step before the restart was bound to the cannon's slot: it must not close step 0.
  oldTarget->onClick().Invoke();
  EXPECT_EQ(battle.tutorial->step(), 0);
  EXPECT_TRUE(battle.overlay->shown());
  // Step 0's text bubble still closes it.
  battle.world.StepFrames(testing::kSettleFrames);
  battle.PressBubble();
  EXPECT_EQ(battle.tutorial->step(), 1);
}

TEST(TutorialGameManager, WaveChangesAtStep16AdvanceOnceAfterFourGameSeconds) {
  TutorialBattle battle;
  GoTo(battle, 16);
  battle.tutorial->checkStep();  // closes 16; time runs at 1
  // Two calls in a row stand for two wave changes; the second must not schedule another advance.
  battle.tutorial->TutorialDinamit();
  battle.tutorial->TutorialDinamit();
  // Paused for a while: real time passes, game time does not.
  battle.world.time().SetTimeScale(0.0f);
  battle.world.StepFrames(300);
  EXPECT_EQ(battle.tutorial->step(), 16);
  battle.world.time().SetTimeScale(1.0f);
  battle.world.StepFrames(230);  // 3.8 s
  EXPECT_EQ(battle.tutorial->step(), 16);
  // Together with the 230 frames before, this makes 260 frames or about 4.3 seconds of game time,
  // just past the four-second delay.
  battle.world.StepFrames(30);
  EXPECT_EQ(battle.tutorial->step(), 17);
  // Another 400 frames, well over four seconds, would bring out a second pending advance; the step
  // stays at 17.
  battle.world.StepFrames(400);
  EXPECT_EQ(battle.tutorial->step(), 17);
}

TEST(TutorialGameManager, RoadStepHandsBackThePressedStepsRoad) {
  TutorialBattle battle;
  GoTo(battle, 18);
  // Make the next step a road step too, with another road.
  battle.tutorial->tutorials[19].typeGameObjectObject = TypeTutorialGameObjectClick::Road;
  battle.tutorial->tutorials[19].indexGameObject = 0;
  RoadItem* road = nullptr;
  // The call both writes the road to its argument and moves the tutorial on, so the road has to be
  // taken from the step that was current before the move.
  ASSERT_TRUE(battle.tutorial->AbilityOnRoad(road));
  EXPECT_EQ(road, battle.manager->mapLoader->GetRoad(0));
  EXPECT_EQ(battle.tutorial->step(), 19);
  ASSERT_TRUE(battle.tutorial->AbilityOnRoad(road));
  EXPECT_EQ(road, battle.manager->mapLoader->GetRoad(0));
  // Not a road step: nothing.
  EXPECT_FALSE(battle.tutorial->AbilityOnRoad(road));
  // The argument is cleared on failure, so the road from the earlier call cannot be mistaken for a
  // new result.
  EXPECT_EQ(road, nullptr);
}

TEST(TutorialGameManager, RangeStepsArrowLandsOnTheShownRange) {
  TutorialBattle battle;
  GoTo(battle, 1);
  battle.TapWorld(battle.Zone(1).transform().position());
  ASSERT_TRUE(battle.AwaitStep(2));
  battle.PressSlot(0);
  ASSERT_TRUE(battle.AwaitStep(3));
  engine::GameObject* range = nullptr;
  // Looks for the range circle that is visible now, since the arrow is measured against what the
  // player sees and not against a fixed position.
  for (BaseTower* tower : battle.world.FindObjectsOfType<BaseTower>()) {
    if (tower->radiusRange && tower->radiusRange->activeInHierarchy())
      range = tower->radiusRange.get();
  }
  ASSERT_NE(range, nullptr);
  const engine::Camera* camera = engine::Camera::main(battle.world);
  const engine::Vec2 centre = camera->WorldToScreen(range->transform().position().xy());
  const engine::Vec2 tip = battle.overlay->arrowLeftUI->transform().position().xy();
  // Measures one world unit to the right of the centre in screen pixels. The distance check below
  // therefore allows three world units at the camera's current zoom.
  const float radius =
      camera->WorldToScreen(range->transform().position().xy() + engine::Vec2{1.0f, 0.0f}).x -
      centre.x;
  EXPECT_TRUE(battle.overlay->arrowLeftUI->gameObject().activeInHierarchy());
  EXPECT_LT(engine::Distance(tip, centre), radius * 3.0f);
  EXPECT_LT(tip.x, centre.x);
}

TEST(TutorialGameManager, TowerStepWithoutTowerGivesTimeBackAndWaits) {
  TutorialBattle battle;
  GoTo(battle, 13);
  battle.tutorial->tutorials[14].typeGameObjectObject = TypeTutorialGameObjectClick::Tower;
  battle.tutorial->tutorials[14].indexGameObject = 5;
  // The record is edited before this call because step 14 looks up its target on entry. No tower
  // has been built, so index 5 finds none; the overlay hides and time runs instead of freezing the
  // battle on an unreachable target.
  battle.tutorial->nextStep();
  EXPECT_EQ(battle.tutorial->step(), 14);
  EXPECT_FALSE(battle.overlay->shown());
  EXPECT_GT(battle.world.time().timeScale(), 0.0f);
}

}  // namespace
}  // namespace game
