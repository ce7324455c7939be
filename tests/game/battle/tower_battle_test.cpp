#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/battle/path_manager.h"
#include "game/battle_ui/game_ui.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::TowerBattle;

// Distance from a point to the nearest stretch of any path.
float DistanceToRoad(const PathManager& paths, engine::Vec2 at) {
  float best = std::numeric_limits<float>::max();
  for (int p = 1; p <= paths.pathCount(); ++p) {
    const auto& points = paths.GetPaths(p);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const engine::Vec2 a = points[i - 1];
      const engine::Vec2 ab = points[i] - a;
      const float t = std::clamp(
          ((at.x - a.x) * ab.x + (at.y - a.y) * ab.y) / std::max(ab.SquaredLength(), 1e-6f), 0.0f,
          1.0f);
      best = std::min(best, engine::Distance(at, a + ab * t));
    }
  }
  return best;
}

// Level "1" as shipped, played by a scripted player who builds archers through the ring on the
// zones nearest the road whenever the coins allow, and keeps building between waves.
TEST(TowerManager, AScriptedPlayerBuildsByRingTapsAndClearsLevelOne) {
  TowerBattle battle;
  const auto& zones = battle.towers->GetTowerZoneManager()->towerZones();
  std::vector<std::size_t> order(zones.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return DistanceToRoad(*battle.manager->pathManager, zones[a]->transform().position().xy()) <
           DistanceToRoad(*battle.manager->pathManager, zones[b]->transform().position().xy());
  });
  const int price = battle.data->GetTowerData(TowerType::Archer)->coin;
  std::size_t next = 0;
  const auto buildWhatCoinsAllow = [&] {
    while (next < order.size() && battle.manager->Coin() >= price) {
      battle.Build(order[next++], 0);
    }
  };
  buildWhatCoinsAllow();
  ASSERT_EQ(battle.towers->Towers().size(), 3u) << "270 coins buy three archers";
  battle.StartFirstWave();

  GameUI& ui = *battle.manager->gameUI;
  for (int i = 0; i < 1200 && ui.rewardScreenRequests() == 0 && ui.revivePopupRequests() == 0;
       ++i) {
    battle.world.StepFrames(30);
    buildWhatCoinsAllow();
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
