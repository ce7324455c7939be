/*
 * Checks the heat cycle of a laser tower against an enemy in reach: the beam burns and heats up,
 * shuts off at the limit, and returns after cooling. The fixture builds a tower with two line
 * renderers and round heat rates. The tests advance fixed steps of 0.02 s, so heat, hits and beam
 * state can be worked out by hand.
 */
#include "game/battle/laser_tower.h"

#include <gtest/gtest.h>

#include "tests/game/battle/tower_fixture.h"

namespace game {
namespace {

using testing::Stats;
using testing::TowerScene;

struct LaserScene : TowerScene {
  LaserTower* laser = nullptr;

  LaserScene() {
    TowerStats stats = Stats(3.0f, 0.09f, 1.0f);
    stats.maxHeat = 1.0f;
    stats.heatPerSecond = 2.0f;
    stats.coolPerSecond = 1.0f;
    engine::GameObject& beams = world.CreateObject("Beams");
    auto& core = world.CreateObject("Core", &beams).AddComponent<engine::LineRenderer>();
    auto& glow = world.CreateObject("Glow", &beams).AddComponent<engine::LineRenderer>();
    laser = &TowerWith(core, glow, stats);
  }
  LaserTower& TowerWith(engine::LineRenderer& core, engine::LineRenderer& glow, TowerStats stats) {
    engine::GameObject& root = world.CreateObject("Laser");
    auto& tower = root.AddComponent<LaserTower>();
    tower.laserCore = &core;
    tower.laserGlow = &glow;
    tower.Init(stats);
    return tower;
  }
};

TEST(LaserTower, BeamsHitOncePerIntervalUntilOverheatedThenCoolsBackOn) {
  LaserScene scene;
  LaserTower& laser = *scene.laser;
  EXPECT_FALSE(laser.beamOn());
  BaseEnemy& enemy = scene.Enemy({1, 0, 0});
  ASSERT_TRUE(scene.world.StepFixed(10));
  EXPECT_TRUE(laser.beamOn());
  // Ten steps are 0.2 s: heat is 0.2 * 2 = 0.4, and two intervals of 0.09 s fit, so the enemy
  // drops from 100 to 98.
  EXPECT_NEAR(laser.heat(), 0.4f, 1e-4f);
  EXPECT_NEAR(enemy.health(), 98.0f, 1e-4f);  // a hit each 0.09 s of beam
  ASSERT_TRUE(scene.world.StepFixed(15));     // heat reaches its limit at 25 steps
  EXPECT_TRUE(laser.overheated());
  EXPECT_FALSE(laser.beamOn());
  const float afterBurn = enemy.health();
  // After 45 steps heat is 1.0 - 0.9 = 0.1 and the tower is still locked: falling below the limit
  // is not enough to fire again. The 8 steps that follow go past the 50 needed to reach zero.
  ASSERT_TRUE(scene.world.StepFixed(45));  // cooling: 0.02 per step from 1.0
  EXPECT_TRUE(laser.overheated());
  EXPECT_FLOAT_EQ(enemy.health(), afterBurn) << "no hits while overheated";
  ASSERT_TRUE(scene.world.StepFixed(8));
  EXPECT_FALSE(laser.overheated());
  EXPECT_TRUE(laser.beamOn());
}

TEST(LaserTower, WithoutATargetTheBeamGoesOffAndTheTowerCools) {
  LaserScene scene;
  LaserTower& laser = *scene.laser;
  BaseEnemy& enemy = scene.Enemy({1, 0, 0});
  ASSERT_TRUE(scene.world.StepFixed(10));
  ASSERT_TRUE(laser.beamOn());
  enemy.RemoveEnemy();
  ASSERT_TRUE(scene.world.StepFixed(5));
  EXPECT_FALSE(laser.beamOn());
  // Cooling needs no overheating first: 5 steps at 0.02 take 0.4 down to 0.3.
  EXPECT_NEAR(laser.heat(), 0.3f, 1e-4f);
}

}  // namespace
}  // namespace game
