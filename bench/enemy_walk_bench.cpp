// Cost per fixed step of enemies walking their paths (500, 2,000 and 8,000 enemies on four
// paths), against the floor of the same path-following arithmetic over plain arrays. The
// enemies are the game's: built from its template (sprite, health bar, collider), handed out
// by their pool and parented under the enemy parent by the spawner.
#include <cmath>
#include <string>
#include <vector>

#include "bench/bench_battle.h"
#include "bench/ratio_main.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/battle/battle_context.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_motion.h"
#include "game/battle/game_data.h"
#include "game/battle/object_pool.h"
#include "game/battle/path_manager.h"
#include "game/battle/spawn_manger.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/services/audio_manager.h"

namespace {

constexpr int kPaths = 4;
constexpr float kSpeed = 1.5f;

// Long zig-zag roads, so that no enemy reaches its gate while the benchmark runs.
std::vector<game::Paths> MakePaths() {
  std::vector<game::Paths> paths;
  for (int p = 0; p < kPaths; ++p) {
    game::Paths path;
    for (int i = 0; i < 2000; ++i) {
      const float y = static_cast<float>(p) * 3.0f + ((i % 2) == 0 ? 0.0f : 2.0f);
      path.pathPoints.push_back({static_cast<float>(i) * 2.0f, y});
    }
    path.startPaths = path.pathPoints.front();
    paths.push_back(path);
  }
  return paths;
}

void BM_EnemiesWalk(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  world.AddSystem(std::make_unique<engine::Physics2D>(world));
  game::RegisterBattlePrefabs(world);
  world.CreateObject("AudioManager").AddComponent<game::AudioManager>();
  auto& battle = world.CreateObject("Battle").AddComponent<bench::BenchBattle>();
  battle.enemy.speed = kSpeed;
  battle.enemy.maxHealth = 10;
  auto& paths = world.CreateObject("Paths").AddComponent<game::PathManager>();
  auto& registry = world.CreateObject("Enemies").AddComponent<game::EnemyManager>();
  auto& spawner = world.CreateObject("Spawner").AddComponent<game::SpawnManger>();
  spawner.enemyParent = &world.CreateObject("EnemyParent");
  battle.pathManager = &paths;
  battle.enemyManager = &registry;
  battle.spawnManager = &spawner;
  std::vector<game::Paths> records = MakePaths();
  paths.SetPathPoints(records);
  auto& pool = world.CreateObject(game::GameData::EnemyTypeToName(game::EnemyType::Wolf))
                   .AddComponent<game::ObjectPool>();
  pool.targetObject = game::EnemyTemplateName(game::EnemyType::Wolf);
  pool.enemyType = game::EnemyType::Wolf;
  pool.canGrow = true;
  spawner.Init({engine::Ref<game::ObjectPool>(&pool)});
  for (int i = 0; i < count; ++i) {
    const int path = 1 + i % kPaths;
    const engine::Vec2 start = paths.GetStartPosition(path);
    spawner.SpawnEnemy({start.x, start.y, 0.0f}, game::EnemyType::Wolf, path);
  }
  world.Step(0.0);  // run every Start
  bench::Measured measured(state);
  for (auto _ : state)
    world.Step(engine::Time::kFixedDeltaTime);
  state.SetItemsProcessed(state.iterations() * count);
}

// The same walk without the engine: positions, rotations, targets and headings in arrays. As
// the game's walk does, a heading is worked out once per point and the turn stops once it
// leaves the rotation where it is.
void BM_FloorWalk(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto n = static_cast<std::size_t>(count);
  const std::vector<game::Paths> paths = MakePaths();
  std::vector<engine::Vec2> position(n);
  std::vector<float> rotation(n, 0.0f);
  std::vector<int> index(n, 0);
  std::vector<int> pathOf(n);
  std::vector<int> headingFor(n, -1);
  std::vector<float> heading(n, 0.0f);
  std::vector<char> settled(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    pathOf[i] = static_cast<int>(i % kPaths);
    position[i] = paths[i % kPaths].pathPoints[0];
  }
  const float step = static_cast<float>(engine::Time::kFixedDeltaTime);
  bench::Measured measured(state);
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) {
      const auto& points = paths[static_cast<std::size_t>(pathOf[i])].pathPoints;
      const int point = index[i];
      const engine::Vec2 target = points[static_cast<std::size_t>(point)];
      const engine::Vec2 at = position[i];
      if (engine::Distance(at, target) < 0.1f && point + 1 < static_cast<int>(points.size())) {
        ++index[i];
      }
      const engine::Vec2 d = target - at;
      if (headingFor[i] != point) {
        headingFor[i] = point;
        heading[i] = std::atan2(d.y, d.x) / engine::kDegreesToRadians;
        settled[i] = 0;
      }
      position[i] = game::enemy_motion::StepTowards(
          at, target, game::enemy_motion::EffectiveSpeed(kSpeed, 0, 0) * step);
      if (settled[i] == 0 && d.SquaredLength() > 0.0f) {
        const float turned = game::enemy_motion::TurnTowards(rotation[i], heading[i], 5.0f * step);
        settled[i] = turned == rotation[i] ? 1 : 0;
        rotation[i] = turned;
      }
    }
    benchmark::DoNotOptimize(position.data());
    benchmark::DoNotOptimize(rotation.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_EnemiesWalk)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorWalk)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const char* n : {"500", "2000", "8000"}) {
    pairs.emplace_back(std::string("BM_EnemiesWalk/") + n, std::string("BM_FloorWalk/") + n);
  }
  return bench::RunWithRatios(argc, argv, pairs);
}
