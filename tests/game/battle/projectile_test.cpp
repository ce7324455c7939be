/*
 * Checks how towers launch projectiles and how cannon balls, ice, bowling balls and arrows fly,
 * hit and go back to their pool. Some tests let a tower fire by itself and look at what is in
 * flight; others take a projectile from the spawner, place it and call Init by hand. A fixed step
 * is 0.02 s, so 50 steps fill the one-second attack interval used by most towers here. Enemies
 * start at 100 health, and the damage checks subtract from that.
 */
#include <gtest/gtest.h>

#include "game/battle/archer_tower.h"
#include "game/battle/bowling_tower.h"
#include "game/battle/canon_tower.h"
#include "game/battle/freez_tower.h"
#include "tests/game/battle/tower_fixture.h"

namespace game {
namespace {

using testing::Stats;
using testing::TowerScene;

TEST(CanonTower, AVolleyLaunchesABallFromEveryMuzzleAtTheCapturedPoint) {
  TowerScene scene;
  TowerStats stats = Stats(4.0f, 1.0f, 5.0f);
  stats.areaDamage = 0.5f;
  auto& tower = scene.Tower<CanonTower>({0, 0, 0}, stats, ProjectileType::Cannon, 3);
  // A full interval passes with nobody in reach, so the tower is ready and starts its volley on
  // the first step after the enemy appears.
  ASSERT_TRUE(scene.world.StepFixed(50));  // idle
  BaseEnemy& enemy = scene.Enemy({2, 1, 0});
  ASSERT_TRUE(scene.world.StepFixed(1));
  EXPECT_TRUE(tower.volleyPending());
  // The target moves away before the barrel has squashed: the balls still go where it stood.
  enemy.transform().SetPosition({-3, -3, 0});
  // Long enough for the barrel's squash to end, which is the moment the pending volley leaves.
  scene.world.AdvanceRealTime(0.12);
  EXPECT_FALSE(tower.volleyPending());
  const auto balls = scene.InFlight<BulletCanon>(ProjectileType::Cannon);
  ASSERT_EQ(balls.size(), 3u);
  for (const BulletCanon* ball : balls) {
    EXPECT_EQ(ball->targetPosition(), (engine::Vec3{2, 1, 0}));
    EXPECT_TRUE(ball->isFire());
  }
  for (const auto& flash : tower.levels[0]->vfx)
    EXPECT_TRUE(flash->activeSelf());
}

TEST(CanonTower, AShotBeforeTheSquashEndsSendsTheVolleyAlreadyBegun) {
  TowerScene scene;
  // An interval of 0.02 s is a single fixed step, far shorter than the squash.
  auto& tower = scene.Tower<CanonTower>({0, 0, 0}, Stats(4.0f, 0.02f), ProjectileType::Cannon, 2);
  scene.Enemy({2, 0, 0});
  // Fixed steps only, no frame's tweens in between: each shot comes before the last squash ends.
  scene.world.time().SetTimeScale(3.0f);
  scene.world.StepFrames(1);
  // With two muzzles, a count of 2 is one whole volley: the shot that comes too early launches the
  // waiting balls and does not drop them.
  EXPECT_GE(scene.Taken(ProjectileType::Cannon), 2);
  (void)tower;
}

TEST(BulletCanon, FliesToItsPointInFourTenthsOfASecondWhateverTheDistance) {
  for (const float distance : {0.5f, 5.0f}) {
    TowerScene scene;
    scene.Enemy({distance, 0, 0});
    auto* ball = scene.spawner->SpawnProjectile<BulletCanon>(ProjectileType::Cannon);
    ASSERT_NE(ball, nullptr);
    // The start position has to be right before the shot is set up, because the speed comes from
    // the distance to the point: 0.5 / 0.4 = 1.25 and 5 / 0.4 = 12.5 units per second.
    ball->transform().SetPosition({0, 0, 0});
    ball->SetTargetPositioh({distance, 0, 0});
    ball->Init(scene.registry->Enemies()[0]->gameObject(), 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(ball->speedWithTime(), distance / 0.4f);
    // Arrival is within 0.1 of the point, which a short shot reaches a little earlier.
    ASSERT_TRUE(scene.world.StepFixed(15));
    EXPECT_TRUE(ball->isFire()) << distance;
    ASSERT_TRUE(scene.world.StepFixed(6));
    EXPECT_FALSE(ball->isFire()) << distance;
    EXPECT_NEAR(ball->transform().position().x, distance, 0.1f);
  }
}

TEST(BulletCanon, DamagesOnlyItsMoveTypeAroundThePoint) {
  TowerScene scene;
  BaseEnemy& near = scene.Enemy({1, 0, 0});
  BaseEnemy& flyer = scene.Enemy({1, 0.2f, 0}, EnemyType::Bat);
  BaseEnemy& far = scene.Enemy({3, 0, 0});
  auto* ball = scene.spawner->SpawnProjectile<BulletCanon>(ProjectileType::Cannon);
  // The ball starts on its target point, so the next step is already the hit.
  ball->transform().SetPosition({1, 0, 0});
  ball->SetTargetPositioh({1, 0, 0});
  ball->Init(near.gameObject(), 7.0f, 0.8f);
  ASSERT_TRUE(scene.world.StepFixed(1));
  EXPECT_FLOAT_EQ(near.health(), 93.0f);
  // The bat is 0.2 from the point, well within the 0.8 radius, so its move type is what spares it.
  // The far enemy, 2 away, is spared by distance.
  EXPECT_FLOAT_EQ(flyer.health(), 100.0f);
  EXPECT_FLOAT_EQ(far.health(), 100.0f);
}

TEST(BulletCanon, ABallWhoseTargetIsGoneReturnsAtOnce) {
  TowerScene scene;
  BaseEnemy& enemy = scene.Enemy({1, 0, 0});
  enemy.RemoveEnemy();
  auto* ball = scene.spawner->SpawnProjectile<BulletCanon>(ProjectileType::Cannon);
  ball->SetTargetPositioh({1, 0, 0});
  ball->Init(enemy.gameObject(), 7.0f, 0.8f);
  // No step runs between Init and this check, so Init itself sends the ball back.
  EXPECT_FALSE(ball->gameObject().activeSelf());
}

TEST(Projectiles, TheBlastReturnsOnRealTimeForTheCannonAndGameTimeForTheIce) {
  TowerScene scene;
  BaseEnemy& enemy = scene.Enemy({0, 0, 0});
  auto* ball = scene.spawner->SpawnProjectile<BulletCanon>(ProjectileType::Cannon);
  ball->transform().SetPosition({0, 0, 0});
  ball->SetTargetPositioh({0, 0, 0});
  ball->Init(enemy.gameObject(), 1.0f, 0.5f);
  auto* ice = scene.spawner->SpawnProjectile<FreezProjectile>(ProjectileType::Freez);
  ice->transform().SetPosition({0, 0, 0});
  ice->Init(enemy.gameObject(), 1.0f, 10.0f, 1.0f, 0.5f);
  ASSERT_TRUE(scene.world.StepFixed(1));  // both arrive at once
  EXPECT_FALSE(ball->isFire());
  EXPECT_FALSE(ice->isFire());
  scene.world.time().SetTimeScale(0.0f);
  // The two waits bracket the cannon's blast: still there after 1.9 s of real time, gone after 2.1
  // s.
  scene.world.AdvanceRealTime(1.9);
  EXPECT_TRUE(ball->gameObject().activeSelf());
  scene.world.AdvanceRealTime(0.2);
  EXPECT_FALSE(ball->gameObject().activeSelf()) << "the pause does not hold the cannon's blast";
  EXPECT_TRUE(ice->gameObject().activeSelf()) << "the pause holds the ice burst";
  scene.world.time().SetTimeScale(1.0f);
  // With time running again the ice burst is bracketed in the same way, lasting past 0.95 s and
  // ending by 1.05 s of game time.
  scene.world.AdvanceRealTime(0.95);
  EXPECT_TRUE(ice->gameObject().activeSelf());
  scene.world.AdvanceRealTime(0.1);
  EXPECT_FALSE(ice->gameObject().activeSelf());
}

TEST(FreezProjectile, DamagesAndSlowsGroundAndAirAlike) {
  TowerScene scene;
  BaseEnemy& ground = scene.Enemy({2, 0, 0});
  BaseEnemy& air = scene.Enemy({2, 0.3f, 0}, EnemyType::Bat);
  BaseEnemy& outside = scene.Enemy({4, 0, 0});
  TowerStats stats = Stats(3.0f, 1.0f, 4.0f);
  stats.slowPercent = 40.0f;
  stats.duration = 2.0f;
  stats.areaDamage = 0.6f;
  scene.Tower<FreezTower>({0, 0, 0}, stats, ProjectileType::Freez);
  ASSERT_TRUE(scene.world.StepFixed(50));  // one shot, 2 units at 5 units per second
  // The flight of 2 / 5 = 0.4 s takes 20 steps, so 25 cover it and end before a second shot is
  // due.
  ASSERT_TRUE(scene.world.StepFixed(25));
  for (BaseEnemy* enemy : {&ground, &air}) {
    EXPECT_FLOAT_EQ(enemy->health(), 96.0f);
    EXPECT_FLOAT_EQ(enemy->slowPercent(), 40.0f);
  }
  // The enemy at x = 4 stands 2 units from the burst, outside the 0.6 radius.
  EXPECT_FLOAT_EQ(outside.health(), 100.0f);
  EXPECT_FLOAT_EQ(outside.slowPercent(), 0.0f);
}

TEST(BowlingProjectile, HitsTheFirstThreeOfFiveInALineOnceEachThenBursts) {
  TowerScene scene;
  std::vector<BaseEnemy*> line;
  for (int i = 0; i < 5; ++i)
    line.push_back(&scene.Enemy({1.0f + static_cast<float>(i), 0, 0}));
  BaseEnemy& flyer = scene.Enemy({0.5f, 0, 0}, EnemyType::Bat);
  TowerStats stats = Stats(3.0f, 1.0f, 6.0f);
  stats.countAttack = 3;
  // Five seconds is meant to outlast the roll through the line, so that the hit count of 3 ends it
  // and not the time.
  stats.duration = 5.0f;
  stats.areaDamage = 0.2f;
  auto& tower = scene.Tower<BowlingTower>({0, 0, 0}, stats, ProjectileType::Bowling);
  tower.targetType = MoveType::Ground;
  ASSERT_TRUE(scene.world.StepFixed(51));
  const auto balls = scene.InFlight<BowlingProjectile>(ProjectileType::Bowling);
  ASSERT_EQ(balls.size(), 1u);
  BowlingProjectile& ball = *balls[0];
  EXPECT_TRUE(scene.world.StepUntil([&] { return !ball.isFire(); }, 600));
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(line[static_cast<std::size_t>(i)]->health(), i < 3 ? 94.0f : 100.0f) << i;
  EXPECT_FLOAT_EQ(flyer.health(), 100.0f) << "a ground ball passes air enemies";
  EXPECT_EQ(ball.countAttack(), 0);
  // The third enemy stands at x = 3, so a ball that ended there is well short of 4.5.
  EXPECT_LT(ball.transform().position().x, 4.5f) << "it bursts at the third hit";
}

TEST(BowlingProjectile, WithFewerEnemiesItRollsUntilItsDurationHasPassed) {
  TowerScene scene;
  BaseEnemy& only = scene.Enemy({1, 0, 0});
  auto* ball = scene.spawner->SpawnProjectile<BowlingProjectile>(ProjectileType::Bowling);
  ball->transform().SetPosition({0, 0, 0});
  // A duration of 0.5 s is 25 steps: the ball still rolls after 24 (0.48 s) and has stopped after
  // 26 (0.52 s).
  ball->SetBowlingData(0.5f, 3);
  ball->Init(only.gameObject(), 2.0f, 0.2f);
  ASSERT_TRUE(scene.world.StepFixed(24));
  EXPECT_TRUE(ball->isFire());
  ASSERT_TRUE(scene.world.StepFixed(2));
  EXPECT_FALSE(ball->isFire());
  EXPECT_FLOAT_EQ(only.health(), 98.0f);
  // One enemy used up one of the three hits, so the ball ended on time with two left.
  EXPECT_EQ(ball->countAttack(), 2);
}

TEST(ArcherProjectile, FollowsItsEnemyAndReturnsWithoutDamageWhenItIsLost) {
  TowerScene scene;
  BaseEnemy& enemy = scene.Enemy({2, 0, 0});
  auto& tower =
      scene.Tower<ArcherTower>({0, 0, 0}, Stats(3.0f, 1.0f, 9.0f), ProjectileType::Archer);
  ASSERT_TRUE(scene.world.StepFixed(51));
  ASSERT_EQ(scene.Taken(ProjectileType::Archer), 1);
  enemy.transform().SetPosition({0, 2, 0});  // the arrow turns after it
  ASSERT_TRUE(scene.world.StepFixed(25));
  EXPECT_FLOAT_EQ(enemy.health(), 91.0f);
  EXPECT_EQ(scene.Taken(ProjectileType::Archer), 0);

  // A second arrow whose enemy leaves the field goes back unspent, and it does not take up
  // the same pooled enemy when that is handed out again.
  ASSERT_TRUE(scene.world.StepFixed(27));
  ASSERT_EQ(scene.Taken(ProjectileType::Archer), 1);
  enemy.RemoveEnemy();
  ASSERT_TRUE(scene.world.StepFixed(1));
  EXPECT_EQ(scene.Taken(ProjectileType::Archer), 0);
  BaseEnemy& again = scene.Enemy({0, 1, 0});
  // The pool hands out the same object, so a pointer alone could not tell the arrow that its enemy
  // was lost.
  EXPECT_EQ(&again, &enemy);
  // Five steps end well before the third shot at about 3 s, so damage here could come from the old
  // arrow but not from a new one.
  ASSERT_TRUE(scene.world.StepFixed(5));
  EXPECT_FLOAT_EQ(again.health(), 100.0f);
  (void)tower;
}

}  // namespace
}  // namespace game
