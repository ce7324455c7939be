#include <gtest/gtest.h>

#include "game/battle_ui/game_ui.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::ScriptedPlayer;
using testing::TowerBattle;

// Level "1" as shipped, played by a scripted player who builds archers through the ring on the
// zones nearest the road whenever the coins allow, and keeps building between waves.
TEST(TowerManager, AScriptedPlayerBuildsByRingTapsAndClearsLevelOne) {
  TowerBattle battle;
  ScriptedPlayer player(battle);
  player.Spend();
  ASSERT_EQ(battle.towers->Towers().size(), 3u) << "270 coins buy three archers";
  battle.StartFirstWave();

  GameUI& ui = *battle.manager->gameUI;
  for (int i = 0; i < 1200 && ui.rewardScreenRequests() == 0 && ui.revivePopupRequests() == 0;
       ++i) {
    battle.world.StepFrames(30);
    player.Spend();
  }
  EXPECT_EQ(ui.revivePopupRequests(), 0) << "the gate held";
  ASSERT_EQ(ui.rewardScreenRequests(), 1) << "the last wave was cleared";
  EXPECT_GT(battle.manager->Health(), 0);
  EXPECT_GT(battle.towers->Towers().size(), 3u) << "kills paid for more towers";
  EXPECT_EQ(battle.manager->waveManager->CurrentWaveIndex(),
            battle.manager->waveManager->waveCount() - 1);
}

}  // namespace
}  // namespace game
