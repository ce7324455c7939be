// Level "0" played as a new player plays it: each step's target pressed where the player sees
// it, from the gate to the reward screen.

#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "game/battle/base_tower.h"
#include "game/battle/tower_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/reward_screen.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace game {
namespace {

using testing::TutorialBattle;

TEST(TutorialLevel, FollowedStepByStepFromTheGateToTheWin) {
  TutorialBattle battle("0", testing::WithDinamit, /*draw=*/true);
  ASSERT_NE(battle.tutorial, nullptr);
  RewardScreen* reward = battle.manager->gameUI->rewardScreen.get();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(battle.AwaitStep(0));
  EXPECT_FALSE(reward->gameObject().activeInHierarchy());
  EXPECT_EQ(battle.world.time().timeScale(), 0.0f);
  EXPECT_TRUE(battle.overlay->arrowLeftUI->gameObject().activeInHierarchy());
  EXPECT_TRUE(battle.overlay->vuzuvShown());
  if (battle.render != nullptr) {
    const engine::Image picture = battle.render->Capture(battle.world);
    std::string error;
    EXPECT_TRUE(engine::SavePng(picture, "tutorial_step0.png", &error)) << error;
    // The guide stands at the bottom-left, over the darkened map.
    const std::uint32_t guide = picture.Pixel(190, picture.height - 120);
    EXPECT_NE(guide, picture.Pixel(20, 20));
  }
  battle.PressBubble();

  ASSERT_TRUE(battle.AwaitStep(1));
  // A press outside the hole is the mask's: no ring opens on another zone.
  battle.TapWorld(battle.Zone(4).transform().position());
  EXPECT_FALSE(battle.ring->isShow());
  battle.TapWorld(battle.Zone(1).transform().position());
  ASSERT_TRUE(battle.AwaitStep(2));
  battle.PressSlot(0);
  ASSERT_TRUE(battle.AwaitStep(3));
  battle.PressSlot(0);
  ASSERT_EQ(battle.towers->Towers().size(), 1u);
  ASSERT_TRUE(battle.AwaitStep(4));
  battle.PressBubble();
  ASSERT_TRUE(battle.AwaitStep(5));
  battle.PressMarker();
  EXPECT_TRUE(battle.manager->waveManager->isRunWave());
  EXPECT_TRUE(battle.Locked());
  EXPECT_GT(battle.world.time().timeScale(), 0.0f);

  ASSERT_TRUE(battle.AwaitStep(6));  // 100 coins
  battle.TapWorld(battle.Zone(2).transform().position());
  ASSERT_TRUE(battle.AwaitStep(7));
  battle.PressSlot(0);
  ASSERT_TRUE(battle.AwaitStep(8));
  battle.PressSlot(0);
  ASSERT_EQ(battle.towers->Towers().size(), 2u);
  ASSERT_TRUE(battle.AwaitStep(9));
  battle.PressBubble();
  EXPECT_TRUE(battle.Locked());

  ASSERT_TRUE(battle.AwaitStep(10));  // 200 coins
  battle.TapWorld(battle.Zone(3).transform().position());
  ASSERT_TRUE(battle.AwaitStep(11));
  battle.PressSlot(1);
  ASSERT_TRUE(battle.AwaitStep(12));
  battle.PressSlot(1);
  ASSERT_EQ(battle.towers->Towers().size(), 3u);
  EXPECT_EQ(battle.towers->Towers()[2]->GetTowerType(), TowerType::Cannon);

  for (int step = 13; step <= 16; ++step) {  // the bats' path is announced
    ASSERT_TRUE(battle.AwaitStep(step));
    battle.PressBubble();
  }
  ASSERT_TRUE(battle.AwaitStep(17));  // 4 s after the next wave
  battle.PressAbility();
  ASSERT_TRUE(battle.AwaitStep(18));
  battle.PressRoad(0);
  ASSERT_TRUE(battle.AwaitStep(19));
  battle.PressBubble();
  ASSERT_TRUE(battle.AwaitStep(20));
  battle.PressBubble();
  EXPECT_FALSE(battle.overlay->shown());
  EXPECT_FALSE(battle.Locked());

  ASSERT_TRUE(battle.world.StepUntil([&] { return reward->gameObject().activeInHierarchy(); },
                                     testing::kMaxFramesToStep));
  EXPECT_GT(battle.manager->Health(), 0);
}

}  // namespace
}  // namespace game
