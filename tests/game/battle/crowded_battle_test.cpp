// A crowded battle of the game's own enemies and towers, played for a fixed number of steps and
// compared with what it came to when it was recorded: kills, coins, gate hits, and where every
// enemy still on the field stands, bit for bit. The walk, the targeting and the projectiles may
// be made cheaper, never different; a change to the game's rules or to the shipped towers'
// records means recording the figures again (the failure prints them).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/physics/physics2d.h"
#include "game/battle/enemy_manager.h"
#include "game/data/config/load_game_config.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/prefabs/tower_prefabs.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using testing::FakeBattle;
using testing::MakeEnemyData;
using testing::MakePath;

constexpr EnemyType kKinds[] = {EnemyType::Wolf, EnemyType::Orc, EnemyType::Bat};

// Three roads with corners at every angle across a field of towers; the gates are on the field.
std::vector<Paths> Roads() {
  return {MakePath({{-2, 0}, {10, 0}, {14, 6}, {24, 6}, {20, -4}, {34, -4}, {34, 8}}),
          MakePath({{-2, 10}, {8, 12}, {8, 2}, {18, -1}, {28, 10}, {36, 2}}),
          MakePath({{36, -6}, {20, 1}, {12, -6}, {2, 4}, {-4, -2}})};
}

struct Replay {
  engine::testing::TestWorld world;
  FakeBattle* battle = nullptr;
  EnemyManager* registry = nullptr;
  SpawnManger* spawner = nullptr;
  std::mt19937 random{20261228};

  Replay() {
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    RegisterBattlePrefabs(world);
    RegisterTowerPrefabs(world);
    world.LoadScene("Game", [&](engine::World& w) {
      engine::GameObject& root = w.CreateObject("Battle");
      w.CreateObject("AudioManager", &root).AddComponent<AudioManager>();
      battle = &root.AddComponent<FakeBattle>();
      battle->health = 1000000;
      battle->enemies = {MakeEnemyData(EnemyType::Wolf, 1.6f, 120.0f, 1, 3),
                         MakeEnemyData(EnemyType::Orc, 0.9f, 400.0f, 2, 7),
                         MakeEnemyData(EnemyType::Bat, 2.3f, 80.0f, 1, 4)};
      auto& paths = w.CreateObject("Paths", &root).AddComponent<PathManager>();
      registry = &w.CreateObject("Enemies", &root).AddComponent<EnemyManager>();
      spawner = &w.CreateObject("Spawner", &root).AddComponent<SpawnManger>();
      spawner->enemyParent = &w.CreateObject("EnemyParent", &root);
      spawner->towerParent = &w.CreateObject("Towers", &root);
      spawner->projectileParent = &w.CreateObject("Projectiles", &root);
      battle->pathManager = &paths;
      battle->enemyManager = registry;
      battle->spawnManager = spawner;
      battle->level.map.PathsList = Roads();
      paths.SetPathPoints(battle->level.map.PathsList);

      std::vector<engine::Ref<ObjectPool>> pools;
      auto pool = [&](const std::string& name, const std::string& target, EnemyType type) {
        auto& made = w.CreateObject(name, &root).AddComponent<ObjectPool>();
        made.targetObject = target;
        made.enemyType = type;
        made.canGrow = true;
        made.Init();
        pools.emplace_back(&made);
      };
      for (ProjectileType type : {ProjectileType::Archer, ProjectileType::Cannon,
                                  ProjectileType::Freez, ProjectileType::Bowling}) {
        pool(GameData::ProjectileTypeToName(type), ProjectileTemplateName(type), EnemyType::None);
      }
      for (EnemyType type : kKinds) {
        pool(GameData::EnemyTypeToName(type), EnemyTemplateName(type), type);
      }
      spawner->Init(pools);
    });
    const GameConfig config =
        *LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config").config;
    const auto& kinds = config.towers.towers;
    for (int t = 0; t < 16; ++t) {
      const engine::Vec3 at{Uniform(0.0f, 34.0f), Uniform(-6.0f, 12.0f), 0.0f};
      spawner->SpawnTower(kinds[static_cast<std::size_t>(t) % kinds.size()], at);
    }
  }

  // From the generator's raw output: the standard distributions differ between libraries.
  float Uniform(float low, float high) {
    return low + (high - low) * static_cast<float>(random() % 10000u) / 10000.0f;
  }

  // Eight fixed steps a frame (speed 6 at a slightly long frame), new enemies at the roads'
  // starts every few frames.
  void Play(int frames) {
    world.time().SetTimeScale(6.0f);
    for (int f = 0; f < frames; ++f) {
      if (f % 2 == 0) {
        for (int path = 1; path <= 3; ++path) {
          const EnemyType kind = kKinds[random() % 3u];
          engine::Vec2 start =
              battle->level.map.PathsList[static_cast<std::size_t>(path - 1)].startPaths;
          start.y += Uniform(-0.3f, 0.3f);
          spawner->SpawnEnemy({start.x, start.y, 0.0f}, kind, path);
        }
      }
      world.Step(1.0 / 30.0);
    }
  }
};

struct Outcome {
  std::size_t kills = 0;
  int coins = 0;
  int gateHits = 0;
  std::size_t onField = 0;
  std::uint64_t poses = 0;  // hash of every listed enemy's x, y, health and next point
  double turns = 0.0;       // sum of their headings, degrees
};

Outcome Measure(const Replay& replay) {
  Outcome outcome{replay.battle->kills.size(), replay.battle->coins, replay.battle->gateHits};
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](std::uint32_t word) { hash = (hash ^ word) * 1099511628211ull; };
  for (const auto& ref : replay.registry->Enemies()) {
    const BaseEnemy* enemy = ref.get();
    if (enemy == nullptr) continue;
    ++outcome.onField;
    const engine::Vec3 at = enemy->transform().position();
    mix(std::bit_cast<std::uint32_t>(at.x));
    mix(std::bit_cast<std::uint32_t>(at.y));
    mix(std::bit_cast<std::uint32_t>(enemy->health()));
    mix(static_cast<std::uint32_t>(enemy->IndexOfPath()));
    outcome.turns += enemy->transform().rotation();
  }
  outcome.poses = hash;
  return outcome;
}

TEST(BaseEnemy, ACrowdedBattleUnderFirePlaysOutAsRecorded) {
  Replay replay;
  replay.Play(400);
  const Outcome got = Measure(replay);
  // Recorded before the walk kept its own heading and wrote plain local poses.
  EXPECT_EQ(got.kills, 94u);
  EXPECT_EQ(got.coins, 295);
  EXPECT_EQ(got.gateHits, 193);
  EXPECT_EQ(got.onField, 313u);
  EXPECT_EQ(got.poses, 7290535617967754033u);
  // Headings only to the picture's precision: a heading kept per corner rounds differently.
  EXPECT_NEAR(got.turns, 15579.1157, 1e-2);
}

}  // namespace
}  // namespace game
