// The short lessons of levels "5", "6" and "11", played as the player meets them, each leaving
// its tutorial progress in the saved player file.

#include <gtest/gtest.h>

#include "game/battle/base_tower.h"
#include "game/battle/tower_manager.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace game {
namespace {

using testing::TutorialBattle;

// Builds the edit that puts a saved player at a given progress. The number is captured by value
// because the returned function outlives this call.
std::function<void(UserData&)> AtProgress(int progress) {
  return [progress](UserData& player) {
    // Passing an edit replaces the fixture's default one, so the ability deck has to be filled
    // here again.
    testing::WithDinamit(player);
    player.levelTutorial = progress;
  };
}

TEST(TutorialLessons, FreezingTowerLessonOfLevel5StoresProgress4) {
  TutorialBattle battle("5", AtProgress(3));
  ASSERT_TRUE(battle.AwaitStep(21));
  battle.PressBubble();
  ASSERT_TRUE(battle.AwaitStep(22));
  battle.TapWorld(battle.Zone(1).transform().position());
  ASSERT_TRUE(battle.AwaitStep(23));
  // The first press on a slot only selects the tower and leads to step 24; the second press on the
  // same slot builds it. The tower count is therefore checked after the second.
  battle.PressSlot(2);
  ASSERT_TRUE(battle.AwaitStep(24));
  battle.PressSlot(2);
  ASSERT_EQ(battle.towers->Towers().size(), 1u);
  EXPECT_EQ(battle.towers->Towers()[0]->GetTowerType(), TowerType::Freez);
  for (int step = 25; step <= 26; ++step) {
    ASSERT_TRUE(battle.AwaitStep(step));
    battle.PressBubble();
  }
  ASSERT_TRUE(battle.AwaitStep(27));
  battle.PressMarker();
  // The press on the wave marker closes the lesson's last step, so the overlay, the clock and the
  // saved file are all checked right after it.
  EXPECT_FALSE(battle.overlay->shown());
  EXPECT_GT(battle.world.time().timeScale(), 0.0f);
  EXPECT_EQ(battle.SavedPlayer().levelTutorial, 4);
}

TEST(TutorialLessons, BowlingLessonOfLevel6FinishesTheTutorial) {
  TutorialBattle battle("6", AtProgress(5));
  ASSERT_TRUE(battle.AwaitStep(28));
  battle.PressBubble();
  ASSERT_TRUE(battle.AwaitStep(29));
  // The pointer is expected from the lower right at this step, so that particular hand must be the
  // visible one.
  EXPECT_TRUE(battle.overlay->handBottomRight->gameObject().activeInHierarchy());
  battle.TapWorld(battle.Zone(1).transform().position());
  ASSERT_TRUE(battle.AwaitStep(30));
  battle.PressSlot(3);
  ASSERT_TRUE(battle.AwaitStep(31));
  battle.PressSlot(3);
  ASSERT_EQ(battle.towers->Towers().size(), 1u);
  EXPECT_EQ(battle.towers->Towers()[0]->GetTowerType(), TowerType::Bowling);
  ASSERT_TRUE(battle.AwaitStep(32));
  battle.PressMarker();
  const UserData saved = battle.SavedPlayer();
  EXPECT_EQ(saved.levelTutorial, 6);
  EXPECT_TRUE(saved.finishTutorial);
}

TEST(TutorialLessons, Level11LessonLeavesTimeStoppedThenStoresProgress11) {
  TutorialBattle battle("11", AtProgress(6));
  ASSERT_TRUE(battle.AwaitStep(33));
  battle.PressBubble();
  EXPECT_FALSE(battle.overlay->shown());
  EXPECT_EQ(battle.world.time().timeScale(), 0.0f);
  // Building changes the coins, which stand above 100: the lesson goes to its last step.
  battle.TapWorld(battle.Zone(0).transform().position());
  // Time is still stopped here, yet building works, and the resulting coin change is what moves
  // the lesson from 33 past 34 to 35.
  battle.TapSlot(0);
  battle.TapSlot(0);
  ASSERT_TRUE(battle.AwaitStep(35));
  battle.PressBubble();
  EXPECT_EQ(battle.SavedPlayer().levelTutorial, 11);
}

TEST(TutorialLessons, NoLessonOnceTheProgressHasMovedOn) {
  TutorialBattle battle("5", AtProgress(4));
  // Gives a lesson over three seconds of frames to appear, so its absence is not just a matter of
  // looking too early.
  battle.world.StepFrames(200);
  EXPECT_FALSE(battle.tutorial->Active());
  EXPECT_FALSE(battle.overlay->shown());
}

}  // namespace
}  // namespace game
