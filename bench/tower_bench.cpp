// Cost of a speed-6 frame (five fixed steps and one frame's passes) of a stress battle: 1,500
// enemies on four roads under fire from 20, 60 and 200 towers of all four kinds, with their
// projectiles in flight, against the floor of the same enemies walking the same roads with no
// towers, measured in the same run; then 60 towers against 4,000 and 8,000 enemies, which shows
// how the cost grows with the field. The enemies are the game's (sprite, health bar, collider,
// pooled under the enemy parent) and the battle has its audio manager, as in the game. The
// counter "speed6_frame_share" is what one such frame takes of a 16.7 ms frame.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_battle.h"
#include "bench/ratio_main.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/battle/base_tower.h"
#include "game/battle/battle_context.h"
#include "game/battle/battle_layers.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/game_data.h"
#include "game/battle/object_pool.h"
#include "game/battle/path_manager.h"
#include "game/battle/spawn_manger.h"
#include "game/data/config/load_game_config.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/prefabs/tower_prefabs.h"
#include "game/services/audio_manager.h"

namespace {

constexpr int kPaths = 4;
constexpr float kSpeed = 1.5f;
// The roads run back and forth across a 60-unit field, so the enemies stay among the towers
// however long the benchmark runs.
constexpr float kFieldWidth = 60.0f;
constexpr float kRoadSpacing = 4.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kGameSpeed = 6.0f;  // five fixed steps in each frame

std::vector<game::Paths> MakePaths() {
  std::vector<game::Paths> paths;
  for (int p = 0; p < kPaths; ++p) {
    game::Paths path;
    for (int i = 0; i < 2000; ++i) {
      const float x = (i % 2) == 0 ? 0.0f : kFieldWidth;
      const float y = static_cast<float>(p) * kRoadSpacing + ((i % 4) < 2 ? 0.0f : 1.5f);
      path.pathPoints.push_back({x, y});
    }
    path.startPaths = path.pathPoints.front();
    paths.push_back(path);
  }
  return paths;
}

const game::GameConfig& Config() {
  static const game::GameConfig config =
      *game::LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config")
           .config;
  return config;
}

// A battle of `towers` towers (kinds in turn, spread over the field) and `enemies` enemies.
struct StressBattle {
  engine::World world;

  StressBattle(int towers, int enemies) {
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    game::RegisterBattlePrefabs(world);
    game::RegisterTowerPrefabs(world);
    // Silent without an audio system, as the game's is when sound is off.
    world.CreateObject("AudioManager").AddComponent<game::AudioManager>();
    auto& battle = world.CreateObject("Battle").AddComponent<bench::BenchBattle>();
    battle.enemy.speed = kSpeed;
    // The enemies outlive the benchmark, so the work stays the same from step to step.
    battle.enemy.maxHealth = 1e30f;
    auto& paths = world.CreateObject("Paths").AddComponent<game::PathManager>();
    auto& registry = world.CreateObject("Enemies").AddComponent<game::EnemyManager>();
    auto& spawner = world.CreateObject("Spawner").AddComponent<game::SpawnManger>();
    spawner.towerParent = &world.CreateObject("Towers");
    spawner.enemyParent = &world.CreateObject("EnemyParent");
    spawner.projectileParent = &world.CreateObject("Projectiles");
    battle.pathManager = &paths;
    battle.enemyManager = &registry;
    battle.spawnManager = &spawner;
    std::vector<game::Paths> records = MakePaths();
    paths.SetPathPoints(records);

    std::vector<engine::Ref<game::ObjectPool>> pools;
    for (game::ProjectileType type : {game::ProjectileType::Archer, game::ProjectileType::Cannon,
                                      game::ProjectileType::Freez, game::ProjectileType::Bowling}) {
      auto& pool = world.CreateObject(game::GameData::ProjectileTypeToName(type))
                       .AddComponent<game::ObjectPool>();
      pool.targetObject = game::ProjectileTemplateName(type);
      pool.count = 100;
      pool.canGrow = true;
      pool.Init();
      pools.emplace_back(&pool);
    }
    auto& enemyPool = world.CreateObject(game::GameData::EnemyTypeToName(game::EnemyType::Wolf))
                          .AddComponent<game::ObjectPool>();
    enemyPool.targetObject = game::EnemyTemplateName(game::EnemyType::Wolf);
    enemyPool.enemyType = game::EnemyType::Wolf;
    enemyPool.canGrow = true;
    pools.emplace_back(&enemyPool);
    spawner.Init(pools);

    for (int i = 0; i < enemies; ++i) {
      const int path = 1 + i % kPaths;
      engine::Vec2 at = paths.GetStartPosition(path);
      at.x = kFieldWidth * static_cast<float>(i / kPaths) / static_cast<float>(enemies / kPaths);
      spawner.SpawnEnemy({at.x, at.y, 0.0f}, game::EnemyType::Wolf, path);
    }

    const auto& kinds = Config().towers.towers;
    const int columns = towers <= 20 ? 10 : 20;
    for (int t = 0; t < towers; ++t) {
      const game::TowerData& data = kinds[static_cast<std::size_t>(t) % kinds.size()];
      const float x = kFieldWidth * (static_cast<float>(t % columns) + 0.5f) / columns;
      const float row = static_cast<float>(t / columns);
      // Between the roads, rows alternating above and below each.
      const float y = -1.0f + row * (kRoadSpacing * kPaths / (towers / columns + 1.0f));
      spawner.SpawnTower(data, {x, y, 0.0f});
    }
    // Let the pools fill, the appearances settle and the first shots fly.
    for (int f = 0; f < 120; ++f)
      world.Step(kFrameSeconds);
    world.time().SetTimeScale(kGameSpeed);
  }
};

// One iteration is one frame at speed 6.
void Run(benchmark::State& state, int towers, int enemies) {
  StressBattle battle(towers, enemies);
  const std::uint64_t stepsBefore = battle.world.time().fixedStepCount();
  const auto start = std::chrono::steady_clock::now();
  {
    bench::Measured measured(state);
    for (auto _ : state)
      battle.world.Step(kFrameSeconds);
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double frames = static_cast<double>(state.iterations());
  const double steps = static_cast<double>(battle.world.time().fixedStepCount() - stepsBefore);
  state.counters["speed6_frame_share"] = spent.count() / frames / kFrameSeconds;
  state.counters["steps_per_frame"] = steps / frames;
  state.counters["ns_per_enemy_step"] = spent.count() * 1e9 / steps / enemies;
  state.SetItemsProcessed(state.iterations());
}

void BM_TowerBattle(benchmark::State& state) {
  Run(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_EnemiesOnly(benchmark::State& state) {
  Run(state, 0, static_cast<int>(state.range(0)));
}

}  // namespace

BENCHMARK(BM_TowerBattle)
    ->Args({20, 1500})
    ->Args({60, 1500})
    ->Args({200, 1500})
    ->Args({60, 4000})
    ->Args({60, 8000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemiesOnly)->Arg(1500)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_TowerBattle/20/1500", "BM_EnemiesOnly/1500"},
                               {"BM_TowerBattle/60/1500", "BM_EnemiesOnly/1500"},
                               {"BM_TowerBattle/200/1500", "BM_EnemiesOnly/1500"},
                               {"BM_TowerBattle/60/4000", "BM_EnemiesOnly/4000"},
                               {"BM_TowerBattle/60/8000", "BM_EnemiesOnly/8000"}});
}
