#include "game/battle/base_enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_motion.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using testing::BattleScene;
using testing::Entry;
using testing::MakeEnemyData;
using testing::MakePath;

TEST(BaseEnemy, SpeedFallsWithSlowAndShrinkCappedAtNinetyPercent) {
  struct Case {
    float slow, shrink, expected;
  };
  for (const Case c : {Case{30, 20, 1.0f}, Case{60, 40, 0.2f}, Case{0, 0, 2.0f}, Case{-50, 0, 2.0f},
                       Case{90, 0, 0.2f}}) {
    EXPECT_NEAR(enemy_motion::EffectiveSpeed(2.0f, c.slow, c.shrink), c.expected, 1e-5f)
        << c.slow << " + " << c.shrink;
  }
}

TEST(BaseEnemy, PushBackWalksFifteenUnitsBackAlongThePath) {
  const std::vector<engine::Vec2> line = {{0, 0}, {10, 0}, {20, 0}};
  struct Case {
    engine::Vec2 at;
    int heading;
    engine::Vec2 endsAt;
    int endsHeading;
  };
  for (const Case c : {Case{{18, 0}, 2, {3, 0}, 1},    // 8 past B: 3 past A, heading to B
                       Case{{14, 0}, 2, {0, 0}, 0},    // 4 past B: at A, heading to A
                       Case{{6, 0}, 1, {0, 0}, 0}}) {  // first segment: back to the start
    const auto back = enemy_motion::WalkBack(line, c.at, c.heading, 15.0f);
    EXPECT_NEAR(back.position.x, c.endsAt.x, 1e-4f) << c.at.x;
    EXPECT_EQ(back.index, c.endsHeading) << c.at.x;
  }
}

struct EnemyFixture : BattleScene {
  BaseEnemy* enemy = nullptr;

  explicit EnemyFixture(float speed = 2.0f, std::vector<engine::Vec2> path = {{0, 0}, {100, 0}})
      : BattleScene(Level(std::move(path)), {MakeEnemyData(EnemyType::Orc, speed, 10, 4, 7)}) {
    Start();
    enemy = spawner->SpawnEnemy({0, 0, 0}, EnemyType::Orc, 1);
  }
  static LevelData Level(std::vector<engine::Vec2> path) {
    LevelData level;
    level.map.PathsList = {MakePath(std::move(path))};
    WaveData wave;
    wave.EnemiesWave = {Entry(EnemyType::Orc, 1, 1, 0, 1000.0f)};
    level.waves = {wave};
    return level;
  }
};

TEST(BaseEnemy, SlowIsClampedAndANewSlowReplacesTheOld) {
  EnemyFixture f;
  ASSERT_NE(f.enemy, nullptr);
  f.enemy->SlowEffect(120, 1);
  EXPECT_EQ(f.enemy->slowPercent(), 90.0f);
  f.enemy->SlowEffect(-10, 1);
  EXPECT_EQ(f.enemy->slowPercent(), 0.0f);

  f.enemy->SlowEffect(50, 3);
  EXPECT_EQ(f.enemy->sprite.get(), nullptr);
  f.world.StepFixed(10);
  f.enemy->SlowEffect(10, 1);
  EXPECT_EQ(f.enemy->slowPercent(), 10.0f);
  f.world.StepFixed(49);
  EXPECT_EQ(f.enemy->slowPercent(), 10.0f);
  f.world.StepFixed(2);
  EXPECT_EQ(f.enemy->slowPercent(), 0.0f) << "the weaker slow ends after its own second";
}

TEST(BaseEnemy, ShrinkStrengthensHitsAndTwoHitsInAStepPayOnce) {
  for (const auto& [percent, hit] : {std::pair{25.0f, 4.0f / 3.0f}, std::pair{50.0f, 2.0f}}) {
    EnemyFixture f;
    f.enemy->SetShirink(percent, 20.0f);
    f.enemy->TakeDamge(1.0f);
    EXPECT_NEAR(f.enemy->health(), 10.0f - hit, 1e-4f) << percent;
    EXPECT_NEAR(f.enemy->Speed(), 1.6f, 1e-5f);
  }

  EnemyFixture f;
  f.enemy->TakeDamge(6.0f);
  f.enemy->TakeDamge(6.0f);
  f.enemy->TakeDamge(6.0f);
  EXPECT_EQ(f.battle->coins, 7);
  EXPECT_EQ(f.battle->coinPopups.size(), 1u);
  EXPECT_EQ(f.battle->kills, (std::vector<EnemyType>{EnemyType::Orc}));
  EXPECT_TRUE(f.enemy->IsDead());
}

TEST(BaseEnemy, ADeadEnemyLeavesTheFieldOneSecondLater) {
  EnemyFixture f;
  f.enemy->TakeDamge(100.0f);
  EXPECT_EQ(f.registry->Enemies().size(), 1u);
  EXPECT_TRUE(f.battle->rewardScreens.empty());
  f.world.StepFixed(49);
  EXPECT_EQ(f.registry->Enemies().size(), 1u);
  f.world.StepFixed(2);
  EXPECT_TRUE(f.registry->Enemies().empty());
  EXPECT_FALSE(f.enemy->gameObject().activeSelf());
  // The only wave still has its entry pending, so the clock jumps to it instead of a win.
  EXPECT_TRUE(f.battle->rewardScreens.empty());
  EXPECT_EQ(f.waves->time(), 1000.0f);
}

TEST(BaseEnemy, WalksToTheGateInTheExpectedStepsAndNeverCirclesItsPoint) {
  // 2 units per second, 0.04 per step. The first step only turns to point 1; after 98 steps it
  // is 3.92 along, within reach of the gate, which it hits in the next step.
  EnemyFixture f(2.0f, {{0, 0}, {4, 0}});
  f.world.StepFixed(98);
  EXPECT_NEAR(f.enemy->transform().position().x, 3.88f, 1e-3f);
  EXPECT_EQ(f.battle->gateHits, 0);
  f.world.StepFixed(1);
  EXPECT_EQ(f.battle->gateHits, 0);
  f.world.StepFixed(1);
  EXPECT_EQ(f.battle->gateHits, 1);
  EXPECT_EQ(f.battle->health, 96);
  EXPECT_TRUE(f.registry->Enemies().empty());

  // Far faster than its points are apart: it lands on each point (one step to arrive, one to
  // turn to the next) instead of overshooting and circling it.
  EnemyFixture fast(500.0f, {{0, 0}, {1, 0}, {1, 1}, {5, 1}});
  const std::vector<engine::Vec2> expected = {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {5, 1}};
  for (const engine::Vec2 point : expected) {
    fast.world.StepFixed(1);
    EXPECT_EQ(fast.enemy->transform().position().xy(), point);
  }
  EXPECT_EQ(fast.battle->gateHits, 0);
  fast.world.StepFixed(1);
  EXPECT_EQ(fast.battle->gateHits, 1);
}

TEST(BaseEnemy, AfterBeingMovedOrTurnedElsewhereItHeadsForItsPointFromWhereItIs) {
  // 2 units per second on a long road along x: long since turned onto the road.
  EnemyFixture f(2.0f, {{0, 0}, {100, 0}});
  f.world.StepFixed(200);
  EXPECT_NEAR(f.enemy->transform().rotation(), 0.0f, 1e-4f);
  const float towardsPoint = std::atan2(-10.0f, 50.0f) / engine::kDegreesToRadians;

  // Carried off the road, as a tween would: it heads for the point from there.
  f.enemy->transform().SetPosition({50, 10, 0});
  f.world.StepFixed(200);
  EXPECT_NEAR(f.enemy->transform().rotation(), towardsPoint, 1e-3f);
  const engine::Vec2 at = f.enemy->transform().position().xy();
  EXPECT_NEAR(at.y, 10.0f - (at.x - 50.0f) / 5.0f, 1e-3f);

  // Turned by someone else: it turns back.
  f.enemy->transform().SetRotation(90.0f);
  f.world.StepFixed(200);
  EXPECT_NEAR(f.enemy->transform().rotation(), towardsPoint, 1e-3f);

  // Its parent moved: the way to the point is worked out from the new place.
  f.spawner->enemyParent->transform().SetPosition({0, -10, 0});
  const engine::Vec2 from = f.enemy->transform().position().xy();
  f.world.StepFixed(300);
  const engine::Vec2 way = engine::Vec2{100, 0} - from;
  EXPECT_NEAR(f.enemy->transform().rotation(), std::atan2(way.y, way.x) / engine::kDegreesToRadians,
              1e-3f);
}

TEST(BaseEnemy, UnderATurnedScaledParentItWalksTheRoadAsUnderAPlainOne) {
  const std::vector<engine::Vec2> road = {{0, 0}, {6, 0}, {6, 4}, {-2, 9}};
  EnemyFixture plain(3.0f, road);
  EnemyFixture turned(3.0f, road);
  engine::Transform& parent = turned.spawner->enemyParent->transform();
  parent.SetPosition({3, -2, 0});
  parent.SetRotation(30.0f);
  parent.SetLocalScale({2, 2, 1});
  turned.enemy->transform().SetPosition({0, 0, 0});
  turned.enemy->transform().SetRotation(0.0f);
  for (int s = 0; s < 40; ++s) {
    plain.world.StepFixed(5);
    turned.world.StepFixed(5);
    const engine::Vec2 a = plain.enemy->transform().position().xy();
    const engine::Vec2 b = turned.enemy->transform().position().xy();
    ASSERT_NEAR(a.x, b.x, 1e-3f) << s;
    ASSERT_NEAR(a.y, b.y, 1e-3f) << s;
    ASSERT_NEAR(plain.enemy->transform().rotation(), turned.enemy->transform().rotation(), 1e-2f)
        << s;
  }
  EXPECT_EQ(plain.enemy->IndexOfPath(), 3);
}

TEST(BaseEnemy, AtAFallenGateTheEnemyHoldsUntilItMayPass) {
  EnemyFixture f(2.0f, {{0, 0}, {0.5f, 0}});
  f.battle->fallen = true;
  f.world.StepFixed(40);
  EXPECT_GT(f.battle->gateHits, 1);
  EXPECT_EQ(f.registry->Enemies().size(), 1u);
  EXPECT_TRUE(f.enemy->gameObject().activeSelf());
}

TEST(BaseEnemy, ReviveAndRestartLeaveADyingEnemyAlone) {
  EnemyFixture f(10.0f, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  f.world.StepFixed(90);  // about 18 units along
  ASSERT_EQ(f.enemy->IndexOfPath(), 2);
  const float before = f.enemy->transform().position().x;
  f.registry->Revive();
  EXPECT_TRUE(f.enemy->IsDead()) << "pushed back, it neither moves nor dies";
  f.enemy->TakeDamge(100.0f);
  EXPECT_EQ(f.battle->coins, 0);
  ASSERT_TRUE(f.world.StepUntil([&] { return !f.enemy->IsDead(); }, 60));
  EXPECT_NEAR(f.enemy->transform().position().x, before - 15.0f, 1e-3f);
  EXPECT_EQ(f.enemy->IndexOfPath(), 1);
  f.enemy->TakeDamge(1.0f);  // the next hit after the push-back kills it
  EXPECT_EQ(f.battle->coins, 7);

  // Dying now: neither a revive nor a portal moves it.
  const engine::Vec3 at = f.enemy->transform().position();
  f.registry->Revive();
  f.enemy->ReStart();
  f.world.StepFrames(5);
  EXPECT_EQ(f.enemy->transform().position(), at);
}

TEST(BaseEnemy, RestartSendsAWalkingEnemyBackAndHidesItFromTowersBriefly) {
  EnemyFixture f(10.0f);
  f.world.StepFixed(50);
  f.enemy->ReStart();
  EXPECT_EQ(f.enemy->transform().position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(f.enemy->IndexOfPath(), 0);
  EXPECT_TRUE(f.enemy->IsRestart());
  f.world.StepFixed(26);
  EXPECT_FALSE(f.enemy->IsRestart());
}

// Asks the registry, inside a fixed step, who stands within `radius` of `centre`, when armed.
class Prober : public engine::Component {
 public:
  EnemyManager* registry = nullptr;
  engine::Vec2 centre;
  float radius = 0.0f;
  bool armed = false;
  std::vector<BaseEnemy*> found;

 protected:
  void FixedUpdate() override {
    if (!armed) return;
    armed = false;
    found.clear();
    registry->ForEachNear(centre, radius, [&](BaseEnemy& enemy, std::uint32_t) {
      if ((enemy.transform().position().xy() - centre).Length() <= radius) found.push_back(&enemy);
    });
  }
};

// A grid serves a few steps; an enemy pushed back by a revive lands where no walk took it, and
// the next search finds it there, however recently the grid was built.
TEST(EnemyManager, ASearchFindsAPushedBackEnemyWhereItLanded) {
  EnemyFixture f(0.5f, {{0, 0}, {100, 0}});
  auto& prober = f.world.CreateObject("Prober").AddComponent<Prober>();
  prober.registry = f.registry;
  f.world.StepFixed(1);  // on its way to point 1
  f.enemy->transform().SetPosition({50, 0, 0});
  f.world.StepFixed(1);
  f.registry->Revive();
  // Build a grid near the push-back's end, a few steps before it ends, then no search until
  // the enemy is back on its feet.
  ASSERT_TRUE(f.world.StepUntil([&] { return f.enemy->transform().position().x < 35.2f; }, 60));
  const engine::Vec2 landing{35.0f, 0.0f};
  prober.centre = landing;
  prober.radius = 0.05f;
  prober.armed = true;
  f.world.StepFixed(1);
  EXPECT_TRUE(prober.found.empty());
  ASSERT_TRUE(f.world.StepUntil([&] { return !f.enemy->IsDead(); }, 10));
  EXPECT_NEAR(f.enemy->transform().position().x, landing.x, 0.02f);
  prober.armed = true;
  f.world.StepFixed(1);
  EXPECT_EQ(prober.found, std::vector<BaseEnemy*>{f.enemy});
}

TEST(EnemyManager, ShrinkAppliesToNewcomersAndEndsForAll) {
  EnemyFixture f;
  f.registry->SetShirink(50, 40, 2.0f);
  EXPECT_TRUE(f.enemy->isShirink());
  BaseEnemy* late = f.spawner->SpawnEnemy({0, 0, 0}, EnemyType::Orc, 0);
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->isShirink());
  EXPECT_EQ(late->PathNumber(), 1) << "path 0 counts as 1";
  f.world.StepFixed(101);
  EXPECT_FALSE(f.registry->activeShirink());
  EXPECT_FALSE(f.enemy->isShirink());
  EXPECT_FALSE(late->isShirink());

  f.registry->RemoveEnemiesRestart();
  EXPECT_TRUE(f.registry->Enemies().empty());
  EXPECT_FALSE(late->gameObject().activeSelf());
  EXPECT_TRUE(f.battle->rewardScreens.empty()) << "a restart runs no end check";
  f.registry->RemoveEnemy(*late);  // not listed: nothing happens
  EXPECT_EQ(f.waves->time(), 0.0f);
}

}  // namespace
}  // namespace game
