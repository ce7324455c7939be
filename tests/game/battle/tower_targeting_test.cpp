// A tower's search answers from the enemy registry's grid; these cases hold it to the plain
// rule, a walk of the whole registry in order, on seeded crowded fields.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/base_tower.h"
#include "tests/game/battle/tower_fixture.h"

namespace game {
namespace {

using testing::CountingTower;
using testing::Stats;
using testing::TowerScene;

// The targeting rule as written: every listed enemy in registry order, the strictly nearest
// to the end of its road winning.
BaseEnemy* FullScan(TowerScene& scene, const BaseTower& tower) {
  const engine::Vec2 origin = tower.transform().position().xy();
  BaseEnemy* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const engine::Ref<BaseEnemy>& handle : scene.registry->Enemies()) {
    BaseEnemy* enemy = handle.get();
    if (enemy == nullptr || enemy->IsDead() || !enemy->gameObject().activeInHierarchy()) continue;
    if (tower.TargetType() != MoveType::Gournd_Air && tower.TargetType() != enemy->GetMoveType()) {
      continue;
    }
    const engine::Vec2 at = enemy->transform().position().xy();
    if ((at - origin).SquaredLength() > tower.Range() * tower.Range()) continue;
    const float distance =
        scene.paths->GetDistanceToEnd(enemy->PathNumber(), at, enemy->IndexOfPath());
    if (distance < bestDistance) {
      bestDistance = distance;
      best = enemy;
    }
  }
  return best;
}

MoveType AnyTargetType(engine::Random& random) {
  const MoveType kinds[] = {MoveType::Ground, MoveType::Air, MoveType::Gournd_Air};
  return kinds[random.Range(0, 3)];
}

// Enemies on a lattice (so that many stand at equal distances from the gate), flyers among
// them, some dead, some back in their pools, some exactly at a tower's range; towers of every
// target type and of ranges from a hair to wider than the field.
TEST(TowerTargeting, TheGridFindsWhatAWalkOfTheRegistryFinds) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    TowerScene scene;
    engine::Random random(seed);
    std::vector<CountingTower*> towers;
    for (int t = 0; t < 30; ++t) {
      const engine::Vec3 at{random.Range(-12.0f, 12.0f), random.Range(-6.0f, 6.0f), 0.0f};
      const float range = t == 0 ? 40.0f : random.Range(0.01f, 4.0f);
      auto& tower = scene.Tower<CountingTower>(at, Stats(range, 1.0f));
      tower.targetType = AnyTargetType(random);
      towers.push_back(&tower);
    }
    for (int i = 0; i < 400; ++i) {
      const EnemyType type = random.Range(0, 4) == 0 ? EnemyType::Bat : EnemyType::Orc;
      engine::Vec3 at{0.5f * static_cast<float>(random.Range(-24, 25)),
                      0.5f * static_cast<float>(random.Range(-12, 13)), 0.0f};
      if (i % 25 == 0) {  // exactly at a tower's range, straight above it
        const CountingTower& tower = *towers[static_cast<std::size_t>(random.Range(1, 30))];
        at = tower.transform().position() + engine::Vec3{0.0f, tower.Range(), 0.0f};
      }
      BaseEnemy& enemy = scene.Enemy(at, type);
      const int fate = random.Range(0, 10);
      if (fate == 0) enemy.Die();
      if (fate == 1) enemy.gameObject().SetActive(false);
    }
    int found = 0;
    for (CountingTower* tower : towers) {
      tower->FindNearestEnemy();
      EXPECT_EQ(tower->Target(), FullScan(scene, *tower)) << "seed " << seed;
      found += tower->Target() != nullptr ? 1 : 0;
    }
    EXPECT_GT(found, 10) << "the field is crowded enough to test something";
  }
}

// Asks every tower to search, inside the fixed step, and compares with the plain rule.
class Checker : public engine::Component {
 public:
  TowerScene* scene = nullptr;
  std::vector<CountingTower*> towers;
  int compared = 0;
  int targets = 0;
  int mismatches = 0;

 protected:
  void FixedUpdate() override {
    for (CountingTower* tower : towers) {
      tower->FindNearestEnemy();
      ++compared;
      if (tower->Target() != nullptr) ++targets;
      if (tower->Target() != FullScan(*scene, *tower)) ++mismatches;
    }
  }
};

// Sends one enemy back to its path start in each step, between the two checkers' searches.
class Teleporter : public engine::Component {
 public:
  TowerScene* scene = nullptr;
  engine::Random random{7};

 protected:
  void FixedUpdate() override {
    const auto& enemies = scene->registry->Enemies();
    if (enemies.empty()) return;
    const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(enemies.size())));
    if (BaseEnemy* enemy = enemies[pick].get()) enemy->ReStart();
  }
};

// A road back and forth across the towers, so that enemies keep crossing their ranges.
LevelData ZigzagLevel() {
  LevelData level;
  std::vector<engine::Vec2> road;
  for (int i = 0; i < 40; ++i)
    road.push_back({i % 2 == 0 ? -10.0f : 10.0f, static_cast<float>(i % 5) - 2.0f});
  level.map.PathsList = {testing::MakePath(road)};
  level.waves = {WaveData{}};
  return level;
}

// Twelve towers of random ranges and target kinds, then `enemies` orcs and bats, scattered
// over the zigzag's field.
std::vector<CountingTower*> ScatterField(TowerScene& scene, engine::Random& random, int enemies) {
  std::vector<CountingTower*> towers;
  for (int t = 0; t < 12; ++t) {
    const engine::Vec3 at{random.Range(-10.0f, 10.0f), random.Range(-3.0f, 3.0f), 0.0f};
    auto& tower = scene.Tower<CountingTower>(at, Stats(random.Range(0.5f, 3.0f), 1.0f));
    tower.targetType = AnyTargetType(random);
    towers.push_back(&tower);
  }
  for (int i = 0; i < enemies; ++i) {
    const engine::Vec3 at{random.Range(-10.0f, 10.0f), random.Range(-2.0f, 2.0f), 0.0f};
    scene.Enemy(at, random.Range(0, 3) == 0 ? EnemyType::Bat : EnemyType::Orc);
  }
  return towers;
}

void Watch(TowerScene& scene, const std::vector<CountingTower*>& towers,
           std::initializer_list<Checker*> checkers) {
  for (Checker* checker : checkers) {
    checker->scene = &scene;
    checker->towers = towers;
  }
}

// Within a step the grid is built once and the enemies walk on after it: a search made after
// they walked, or after one was sent back to its start, still finds what the walk finds.
TEST(TowerTargeting, SearchesLaterInAStepSeeWhereEnemiesWalkedTo) {
  TowerScene scene(100.0f, ZigzagLevel(), 3.0f);
  engine::Random random(21);

  auto& before = scene.world.CreateObject("Before").AddComponent<Checker>();
  const std::vector<CountingTower*> towers = ScatterField(scene, random, 200);
  auto& teleporter = scene.world.CreateObject("Teleporter").AddComponent<Teleporter>();
  teleporter.scene = &scene;
  auto& after = scene.world.CreateObject("After").AddComponent<Checker>();
  Watch(scene, towers, {&before, &after});
  scene.world.StepFixed(150);

  for (const Checker* checker : {&before, &after}) {
    EXPECT_EQ(checker->mismatches, 0) << "of " << checker->compared;
    EXPECT_GT(checker->targets, checker->compared / 4) << "towers found targets";
  }
}

// Every few steps something other than a walk happens to the field, in turn from a list.
enum class Upset { SendBack, PushBackAll, Kill, Arrive };

class Trouble : public engine::Component {
 public:
  TowerScene* scene = nullptr;
  int period = 7;
  std::vector<Upset> upsets;
  engine::Random random{11};
  int step = 0;

 protected:
  void FixedUpdate() override {
    ++step;
    const auto& enemies = scene->registry->Enemies();
    if (enemies.empty() || upsets.empty() || step % period != 0) return;
    const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(enemies.size())));
    BaseEnemy* enemy = enemies[pick].get();
    if (enemy == nullptr) return;
    switch (upsets[static_cast<std::size_t>(step / period) % upsets.size()]) {
      case Upset::SendBack:
        enemy->ReStart();
        break;
      case Upset::PushBackAll:
        scene->registry->Revive();
        break;
      case Upset::Kill:
        enemy->TakeDamge(1000.0f);
        break;
      case Upset::Arrive:
        scene->Enemy(enemy->transform().position(), EnemyType::Bat);
        break;
    }
  }
};

// A grid serves several steps: searches in the steps after it was built, after teleports,
// push-backs (alone, so that nothing else makes the field be read afresh), deaths and
// arrivals, still find what the walk of the registry finds.
TEST(TowerTargeting, AGridKeptOverStepsFindsWhatAWalkOfTheRegistryFinds) {
  struct Case {
    int period;
    std::vector<Upset> upsets;
    float speed;  // slow walkers: a grid looks only a little further than the push-back's end
  };
  const Case cases[] = {
      {7, {Upset::SendBack, Upset::PushBackAll, Upset::Kill, Upset::Arrive}, 3.0f},
      {47, {Upset::PushBackAll}, 0.5f},
      {3, {Upset::Kill}, 3.0f},
  };
  for (const Case& c : cases) {
    TowerScene scene(100.0f, ZigzagLevel(), c.speed);
    engine::Random random(5);
    auto& before = scene.world.CreateObject("Before").AddComponent<Checker>();
    const std::vector<CountingTower*> towers = ScatterField(scene, random, 150);
    auto& trouble = scene.world.CreateObject("Trouble").AddComponent<Trouble>();
    trouble.scene = &scene;
    trouble.period = c.period;
    trouble.upsets = c.upsets;
    auto& after = scene.world.CreateObject("After").AddComponent<Checker>();
    Watch(scene, towers, {&before, &after});
    scene.world.StepFixed(400);

    for (const Checker* checker : {&before, &after}) {
      EXPECT_EQ(checker->mismatches, 0) << "of " << checker->compared << ", period " << c.period;
      EXPECT_GT(checker->targets, checker->compared / 5) << "towers found targets";
    }
  }
}

}  // namespace
}  // namespace game
