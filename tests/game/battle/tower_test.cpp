/*
 * Exercises how a tower picks a target, times its shots, turns its weapon and changes level, and
 * how statistics are raised by upgrades. Apart from the statistics case, the tests build a
 * TowerScene, place a tower and usually enemies, then read the target, the recorded shots or the
 * tower's state. Time passes only through fixed steps of 0.02 s, so 50 steps are one second. The
 * order of placing enemies and stepping matters, because a tower that has idled past its interval
 * shoots in the very step in which it finds a target.
 */
#include "game/battle/base_tower.h"

#include <gtest/gtest.h>

#include "game/battle/freez_tower.h"
#include "game/battle/tower_stats.h"
#include "tests/game/battle/tower_fixture.h"

namespace game {
namespace {

using testing::CountingTower;
using testing::Stats;
using testing::TowerScene;

TEST(BaseTower, TargetsTheEnemyNearestTheGateInRange) {
  struct Placed {
    engine::Vec3 at;
    EnemyType type = EnemyType::Orc;
    bool dead = false;
    bool pooled = false;
  };
  struct Case {
    const char* name;
    MoveType targetType;
    std::vector<Placed> enemies;
    int expected;  // index into enemies, -1 for none
  };
  // The expected indices imply a gate on the positive x side: of x = 1, 2 and -2, all within the
  // range of 3 around the origin, the enemy at 2 wins. The pair at y = 0.5 and -0.5 is equally far
  // from the gate, so the order of placing decides.
  const std::vector<Case> cases = {
      {"nearest the gate wins", MoveType::Gournd_Air, {{{1, 0, 0}}, {{2, 0, 0}}, {{-2, 0, 0}}}, 1},
      {"equal distances keep the earlier",
       MoveType::Gournd_Air,
       {{{2, 0.5f, 0}}, {{2, -0.5f, 0}}},
       0},
      {"exactly at range is in range", MoveType::Gournd_Air, {{{3, 0, 0}}}, 0},
      {"a hair beyond is not", MoveType::Gournd_Air, {{{3.001f, 0, 0}}}, -1},
      {"height plays no part", MoveType::Gournd_Air, {{{3, 0, 50}}}, 0},
      {"ground never takes air", MoveType::Ground, {{{2, 0, 0}, EnemyType::Bat}, {{1, 0, 0}}}, 1},
      {"air never takes ground", MoveType::Air, {{{2, 0, 0}}, {{1, 0, 0}, EnemyType::Bat}}, 1},
      {"both takes every kind",
       MoveType::Gournd_Air,
       {{{1, 0, 0}}, {{2, 0, 0}, EnemyType::Bat}},
       1},
      {"the dead are skipped",
       MoveType::Gournd_Air,
       {{{2, 0, 0}, EnemyType::Orc, true}, {{1, 0, 0}}},
       1},
      {"pooled enemies are skipped",
       MoveType::Gournd_Air,
       {{{2, 0, 0}, EnemyType::Orc, false, true}, {{1, 0, 0}}},
       1},
  };
  for (const Case& c : cases) {
    // A fresh scene for each row, so that enemies of an earlier row cannot be picked.
    TowerScene scene;
    std::vector<BaseEnemy*> enemies;
    for (const Placed& p : c.enemies) {
      BaseEnemy& enemy = scene.Enemy(p.at, p.type);
      if (p.dead) enemy.Die();
      if (p.pooled) enemy.gameObject().SetActive(false);
      enemies.push_back(&enemy);
    }
    auto& tower = scene.Tower<CountingTower>({0, 0, 0}, Stats(3.0f, 1.0f));
    tower.targetType = c.targetType;
    // The search is called directly, without a step, so enemies are still exactly where the row
    // put them. The rows at 3 and 3.001 depend on that.
    tower.FindNearestEnemy();
    BaseEnemy* expected = c.expected < 0 ? nullptr : enemies[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(tower.Target(), expected) << c.name;
  }
}

TEST(BaseTower, AnIdleTowerFiresOnAcquiringThenWaitsItsInterval) {
  TowerScene scene;
  auto& tower = scene.Tower<CountingTower>({0, 0, 0}, Stats(3.0f, 1.0f));
  // Idling for longer than the 1 s interval makes the tower ready, so the single step after the
  // enemy appears is enough for a shot.
  ASSERT_TRUE(scene.world.StepFixed(100));  // two seconds without a target
  EXPECT_TRUE(tower.shots.empty());
  BaseEnemy& enemy = scene.Enemy({1, 0, 0});
  ASSERT_TRUE(scene.world.StepFixed(1));
  ASSERT_EQ(tower.shots.size(), 1u);
  EXPECT_EQ(tower.shots[0].get(), &enemy);
  // A new target does not shorten the wait after a shot.
  scene.Enemy({2, 0, 0});
  // 48 steps are 0.96 s after the shot, just short of the interval. The three steps below bring it
  // to 1.02 s, which leaves room for rounding on both sides.
  ASSERT_TRUE(scene.world.StepFixed(48));
  EXPECT_EQ(tower.shots.size(), 1u);
  ASSERT_TRUE(scene.world.StepFixed(3));
  EXPECT_EQ(tower.shots.size(), 2u);
}

TEST(BaseTower, BoostHalvesTheIntervalUntilItEnds) {
  TowerScene scene;
  auto& tower = scene.Tower<CountingTower>({0, 0, 0}, Stats(3.0f, 1.0f, 10.0f));
  // The first value is the percent taken off the interval, 1.0 to 0.5 s, and the second the
  // percent added to the damage, 10 to 12.
  tower.SetBoost(50.0f, 20.0f);
  EXPECT_FLOAT_EQ(tower.FireRate(), 0.5f);
  EXPECT_FLOAT_EQ(tower.Damage(), 12.0f);
  ASSERT_TRUE(scene.world.StepFixed(50));  // idle
  scene.Enemy({1, 0, 0});
  ASSERT_TRUE(scene.world.StepFixed(26));  // fires on acquiring (idle), again after 0.5 s
  EXPECT_EQ(tower.shots.size(), 2u);
  // Ending the boost must restore interval, damage and scale together, without restarting the wait
  // already under way.
  tower.SetDeactiveBoost();
  EXPECT_FLOAT_EQ(tower.FireRate(), 1.0f);
  EXPECT_FLOAT_EQ(tower.Damage(), 10.0f);
  EXPECT_EQ(tower.transform().localScale(), engine::Vec3::One());
  // The next shot waits the full interval counted from the last one.
  ASSERT_TRUE(scene.world.StepFixed(47));
  EXPECT_EQ(tower.shots.size(), 2u);
  ASSERT_TRUE(scene.world.StepFixed(4));
  EXPECT_EQ(tower.shots.size(), 3u);
}

TEST(BaseTower, DropsATargetThatLeavesTheField) {
  TowerScene scene;
  // At 0.1 s between shots the 20 steps after the removal would hold about four more shots, so an
  // unchanged count shows that the target was let go.
  auto& tower = scene.Tower<CountingTower>({0, 0, 0}, Stats(3.0f, 0.1f));
  ASSERT_TRUE(scene.world.StepFixed(10));  // idle
  BaseEnemy& enemy = scene.Enemy({1, 0, 0});
  ASSERT_TRUE(scene.world.StepFixed(1));
  ASSERT_EQ(tower.shots.size(), 1u);
  enemy.RemoveEnemy();  // back to its pool at once
  ASSERT_TRUE(scene.world.StepFixed(20));
  EXPECT_EQ(tower.shots.size(), 1u);
  EXPECT_EQ(tower.Target(), nullptr);
}

TEST(BaseTower, TurnsItsWeaponTowardsTheTargetButTheIceTowerDoesNot) {
  TowerScene scene;
  auto& turning = scene.Tower<CountingTower>({0, 0, 0}, Stats(5.0f, 1.0f));
  auto& ice = scene.Tower<FreezTower>({0, 0, 0}, Stats(5.0f, 1.0f), ProjectileType::Freez);
  scene.Enemy({0, 2, 0});  // straight up: 90 degrees, minus the -90 offset
  ASSERT_TRUE(scene.world.StepFixed(1));
  const float first = turning.currentWeaponLevel()->transform().rotation();
  EXPECT_NEAR(first, 0.0f, 1e-3f);
  scene.world.StepFixed(1);
  EXPECT_FLOAT_EQ(ice.currentWeaponLevel()->transform().rotation(), 0.0f);
  EXPECT_FALSE(ice.rotatable);
}

TEST(BaseTower, TurnsByTheStepTimesItsSpeedAlongTheShorterArc) {
  TowerScene scene;
  auto& tower = scene.Tower<CountingTower>({0, 0, 0}, Stats(5.0f, 1.0f));
  // Without an offset the weapon's wanted angle is simply the direction to the enemy.
  tower.rotationOffset = 0.0f;
  // From 170 the target at -179 is the same as 181, so the short way is +11 degrees and a tenth of
  // it gives 171.1. Going the long way round, -349 degrees, would give about 135.
  tower.currentWeaponLevel()->transform().SetRotation(170.0f);
  scene.Enemy({-1, -0.0175f, 0});  // about -179 degrees: 11 degrees away across 180
  ASSERT_TRUE(scene.world.StepFixed(1));
  // 0.02 s x 5 = a tenth of the way.
  EXPECT_NEAR(tower.currentWeaponLevel()->transform().rotation(), 171.1f, 0.05f);
}

TEST(TowerStats, RaisesEachLevelByItsOwnUpgradePercents) {
  TowerData tower;
  tower.towerType = TowerType::Freez;
  // Level 0 keeps its defaults, so reading the wrong entry would show up in the figures below.
  tower.levels.resize(2);
  TowerLevelsData& level = tower.levels[1];
  level.damage = 10.0f;
  level.range = 4.0f;
  level.slowPercent = 30.0f;
  level.duration = 2.0f;
  level.fireRate = 1.5f;
  level.areaDamage = 1.2f;
  level.countAttack = 3;
  const std::vector<UpgradeData> upgrades = {
      {TowerType::Freez, TypeUpgrade::Damage, 1, 1, 50.0f},
      {TowerType::Freez, TypeUpgrade::Range, 1, 1, 25.0f},
      {TowerType::Freez, TypeUpgrade::SlowPercent, 1, 1, 10.0f},
      {TowerType::Freez, TypeUpgrade::Duration, 1, 1, 100.0f},
      {TowerType::Freez, TypeUpgrade::FireRate, 1, 1, 50.0f},
      // Another level and another tower do not count.
      {TowerType::Freez, TypeUpgrade::Damage, 0, 1, 90.0f},
      {TowerType::Archer, TypeUpgrade::Damage, 1, 1, 90.0f},
  };
  // Each percent scales its own configured value: damage 10 x 1.5 = 15, range 4 x 1.25 = 5,
  // duration 2 x 2 = 4. The fire rate is an interval, so its percent divides instead of
  // multiplying.
  const TowerStats stats = StatsForLevel(tower, 1, upgrades);
  EXPECT_FLOAT_EQ(stats.damage, 15.0f);
  EXPECT_FLOAT_EQ(stats.range, 5.0f);
  // The slow percent is itself raised in proportion, 30 x 1.1 = 33, not by ten points to 40.
  EXPECT_FLOAT_EQ(stats.slowPercent, 33.0f);
  EXPECT_FLOAT_EQ(stats.duration, 4.0f);
  EXPECT_FLOAT_EQ(stats.fireRate, 1.0f);  // 1.5 / (1 + 0.5)
  // No upgrade record names the area damage or the attack count, so both pass through as
  // configured.
  EXPECT_FLOAT_EQ(stats.areaDamage, 1.2f);
  EXPECT_EQ(stats.countAttack, 3);
  // Without upgrades: as configured; outside the levels: the defaults.
  EXPECT_FLOAT_EQ(StatsForLevel(tower, 1, {}).damage, 10.0f);
  // Index 2 is one past the two configured levels.
  EXPECT_EQ(StatsForLevel(tower, 2, upgrades), TowerStats{});
  // A fire-rate percent that would stop or reverse the tower keeps the configured interval.
  EXPECT_FLOAT_EQ(
      StatsForLevel(tower, 1, {{TowerType::Freez, TypeUpgrade::FireRate, 1, 1, -100.0f}}).fireRate,
      1.5f);
}

TEST(BaseTower, InitShowsLevelZeroAndKeepsItsProjectileTypeAfterLevelling) {
  TowerScene scene;
  auto& tower = scene.Tower<CountingTower>({0, 0, 0}, Stats(3.0f, 1.0f), ProjectileType::Cannon);
  EXPECT_TRUE(tower.levels[0]->gameObject().activeSelf());
  EXPECT_FALSE(tower.levels[1]->gameObject().activeSelf());
  tower.SetLevel(2);  // no data store here: the visual changes, the statistics stay
  EXPECT_EQ(tower.CurrentIndexLevel(), 2);
  EXPECT_FALSE(tower.levels[0]->gameObject().activeSelf());
  EXPECT_TRUE(tower.levels[2]->gameObject().activeSelf());
  // The current weapon has to follow the shown level, or the tower would go on turning a hidden
  // one.
  EXPECT_EQ(tower.currentWeaponLevel(), tower.levels[2]->weapon.get());
  EXPECT_FLOAT_EQ(tower.Range(), 3.0f);
  tower.SetLevel(7);  // past the last visual: nothing changes
  EXPECT_EQ(tower.CurrentIndexLevel(), 2);
}

TEST(BaseTower, AnInactiveTowerNeitherTargetsNorFires) {
  TowerScene scene;
  auto& tower = scene.Tower<CountingTower>({0, 0, 0}, Stats(3.0f, 0.1f));
  // Switched off before the enemy arrives, so there is no earlier target left over. At a 0.1 s
  // interval an active tower would have fired within these 20 steps.
  tower.SetActive(false);
  scene.Enemy({1, 0, 0});
  ASSERT_TRUE(scene.world.StepFixed(20));
  EXPECT_TRUE(tower.shots.empty());
  EXPECT_EQ(tower.Target(), nullptr);
}

}  // namespace
}  // namespace game
