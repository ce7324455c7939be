// Cost per fixed step of enemies walking their paths (500, 2,000 and 8,000 enemies on four
// paths), against the floor of the same path-following arithmetic over plain arrays.
#include <cmath>
#include <string>
#include <vector>

#include "bench/bench_battle.h"
#include "bench/ratio_main.h"
#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_motion.h"
#include "game/battle/path_manager.h"
#include "game/battle/simple_enemy.h"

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
  auto& battle = world.CreateObject("Battle").AddComponent<bench::BenchBattle>();
  battle.enemy.speed = kSpeed;
  battle.enemy.maxHealth = 10;
  auto& paths = world.CreateObject("Paths").AddComponent<game::PathManager>();
  auto& registry = world.CreateObject("Enemies").AddComponent<game::EnemyManager>();
  battle.pathManager = &paths;
  battle.enemyManager = &registry;
  std::vector<game::Paths> records = MakePaths();
  paths.SetPathPoints(records);
  for (int i = 0; i < count; ++i) {
    auto& enemy = world.CreateObject("enemy").AddComponent<game::SimpleEnemy>();
    const int path = 1 + i % kPaths;
    enemy.Spawn(paths.GetStartPosition(path), battle.enemy, path);
    registry.AddEnemy(enemy);
  }
  world.Step(0.0);  // run every Start
  for (auto _ : state)
    world.Step(engine::Time::kFixedDeltaTime);
  state.SetItemsProcessed(state.iterations() * count);
}

// The same walk without the engine: positions, rotations and targets in arrays.
void BM_FloorWalk(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::vector<game::Paths> paths = MakePaths();
  std::vector<engine::Vec2> position(static_cast<std::size_t>(count));
  std::vector<float> rotation(static_cast<std::size_t>(count), 0.0f);
  std::vector<int> index(static_cast<std::size_t>(count), 0);
  std::vector<int> pathOf(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    pathOf[static_cast<std::size_t>(i)] = i % kPaths;
    position[static_cast<std::size_t>(i)] =
        paths[static_cast<std::size_t>(i % kPaths)].pathPoints[0];
  }
  const float step = static_cast<float>(engine::Time::kFixedDeltaTime);
  for (auto _ : state) {
    for (std::size_t i = 0; i < position.size(); ++i) {
      const auto& points = paths[static_cast<std::size_t>(pathOf[i])].pathPoints;
      const engine::Vec2 target = points[static_cast<std::size_t>(index[i])];
      const engine::Vec2 at = position[i];
      if (engine::Distance(at, target) < 0.1f && index[i] + 1 < static_cast<int>(points.size())) {
        ++index[i];
      }
      position[i] = game::enemy_motion::StepTowards(
          at, target, game::enemy_motion::EffectiveSpeed(kSpeed, 0, 0) * step);
      const engine::Vec2 d = target - at;
      rotation[i] = game::enemy_motion::TurnTowards(
          rotation[i], std::atan2(d.y, d.x) / engine::kDegreesToRadians, 5.0f * step);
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
