#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/battle_context.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/game_data.h"
#include "game/battle/object_pool.h"
#include "game/battle/path_manager.h"
#include "game/battle/poolable_object.h"
#include "game/battle/simple_enemy.h"
#include "game/battle/spawn_manger.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/data/app_data.h"
#include "game/scenes/audio_clips.h"
#include "game/scenes/game_scene.h"
#include "game/services/audio_manager.h"
#include "platform/clock/clock.h"
#include "platform/storage/storage.h"

namespace game::testing {

// Stands in for the orchestrator: serves a level and enemy records, records what the parts ask
// of it, and mimics the gate (health that SetDamage lowers).
class FakeBattle : public BattleContext {
 public:
  LevelData level;
  std::vector<EnemyData> enemies;
  std::vector<std::pair<int, float>> shownMarkers;
  std::vector<bool> rewardScreens;
  std::vector<EnemyType> kills;
  std::vector<std::pair<int, engine::Vec3>> coinPopups;
  int coins = 0;
  int health = 100;
  int gateHits = 0;
  int startRunWaves = 0;
  int hiddenButtons = 0;
  bool fallen = false;
  int closedRings = 0;
  int cameraFits = 0;

  const LevelData* GetCurrentLevelData() override { return &level; }
  const EnemyData* GetEnemyDataByType(EnemyType type) override {
    for (const EnemyData& data : enemies) {
      if (data.enemyType == type) return &data;
    }
    return nullptr;
  }
  void ShowNextWave(int pathIndex, float seconds) override {
    shownMarkers.emplace_back(pathIndex, seconds);
    if (pathManager) pathManager->ShowNextWave(pathIndex, seconds);
  }
  void StartRunWave() override {
    ++startRunWaves;
    if (waveManager) waveManager->StartRunWave();
    if (pathManager) pathManager->HideNextWaves();
  }
  void HideNextWaveButton() override { ++hiddenButtons; }
  void ShowRewardScreen(bool win) override { rewardScreens.push_back(win); }
  bool SetDamage(int damage) override {
    ++gateHits;
    if (fallen) return false;
    health -= damage;
    if (health <= 0) fallen = true;
    return !fallen;
  }
  void AddCoin(int amount) override { coins += amount; }
  void SpawnAddCoin(int reward, engine::Vec3 position) override {
    coinPopups.emplace_back(reward, position);
  }
  void CountKill(EnemyType type) override { kills.push_back(type); }
  void HideCircleView() override { ++closedRings; }
  void SetCameraFix() override { ++cameraFits; }
};

inline EnemyData MakeEnemyData(EnemyType type, float speed, float maxHealth = 10.0f, int damage = 1,
                               int reward = 5) {
  EnemyData data;
  data.enemyType = type;
  data.speed = speed;
  data.maxHealth = maxHealth;
  data.damage = damage;
  data.reward = reward;
  return data;
}

inline Paths MakePath(std::vector<engine::Vec2> points) {
  Paths path;
  path.startPaths = points.front();
  path.pathPoints = std::move(points);
  return path;
}

inline EnemiesWaveData Entry(EnemyType type, int count, int path, float interval, float first) {
  EnemiesWaveData entry;
  entry.enemyType = type;
  entry.count = count;
  entry.pathNumber = path;
  entry.interval = interval;
  entry.timeToSpwn = first;
  return entry;
}

// Test templates: a marker, a line and one walking enemy per type used.
// Starts a battle as the game does: the first scene with the data store over `config`, `storage`
// and `clock` and the audio manager with its clips on silent audio, `level` made current (with the
// checkpoint saved, when given), then the battle scene (`scene`, when a test builds something of
// its own around it). Returns the data store, which lives on across the load.
inline AppData& LoadBattle(engine::testing::TestWorld& world, const GameConfig& config,
                           platform::Storage& storage, const platform::Clock& clock,
                           const std::string& level, bool dungeon = false,
                           const SaveGameData* checkpoint = nullptr,
                           const engine::SceneBuilder& scene = BuildGameScene) {
  AppData* data = nullptr;
  // The battle's buttons (the loading screen's tap among them) take presses through the
  // interface module, which sees the camera's screen.
  if (world.GetSystem<engine::UiSystem>() == nullptr) {
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
  }
  if (world.GetSystem<engine::AudioSystem>() == nullptr) {
    world.AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{.silent = true}));
  }
  world.LoadScene("First", [&](engine::World& w) {
    data = &w.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
    LoadAudioClips(w, w.CreateObject("AudioManager").AddComponent<AudioManager>());
  });
  data->SetCurrentNameLevel(level, dungeon);
  if (checkpoint != nullptr) data->saveSystem().SetSaveGameData(*checkpoint);
  world.LoadScene(kGameScene, scene);
  return *data;
}

inline void RegisterTestTemplates(engine::World& world) {
  world.templates().Register("TestMarker",
                             [](engine::GameObject& root) { root.AddComponent<NextWaveView>(); });
  for (EnemyType type : {EnemyType::Orc, EnemyType::Bat, EnemyType::Wolf}) {
    world.templates().Register(GameData::EnemyTypeToName(type) + "-Template",
                               [type](engine::GameObject& root) {
                                 root.AddComponent<PoolableObject>();
                                 auto& enemy = root.AddComponent<SimpleEnemy>();
                                 enemy.enemyType = type;
                               });
  }
}

// A battle scene of the parts under test, wired as the real scene wires them.
struct BattleScene {
  engine::testing::TestWorld world;
  FakeBattle* battle = nullptr;
  PathManager* paths = nullptr;
  WaveManager* waves = nullptr;
  EnemyManager* registry = nullptr;
  SpawnManger* spawner = nullptr;
  engine::GameObject* poolParent = nullptr;

  explicit BattleScene(LevelData level, std::vector<EnemyData> enemies = {}) {
    RegisterTestTemplates(world);
    world.LoadScene("Game", [&](engine::World& w) {
      engine::GameObject& root = w.CreateObject("Battle");
      battle = &root.AddComponent<FakeBattle>();
      battle->level = std::move(level);
      battle->enemies = std::move(enemies);
      paths = &w.CreateObject("Paths", &root).AddComponent<PathManager>();
      paths->nextWavePrefab = "TestMarker";
      paths->parentNextWaves = &w.CreateObject("Markers", &root);
      waves = &w.CreateObject("Waves", &root).AddComponent<WaveManager>();
      registry = &w.CreateObject("Enemies", &root).AddComponent<EnemyManager>();
      spawner = &w.CreateObject("Spawner", &root).AddComponent<SpawnManger>();
      spawner->enemyParent = &w.CreateObject("EnemyParent", &root);
      poolParent = &w.CreateObject("Pools", &root);
      battle->pathManager = paths;
      battle->waveManager = waves;
      battle->enemyManager = registry;
      battle->spawnManager = spawner;
    });
  }

  // Builds paths and growing pools for every enemy type, and the current wave's schedule.
  void Start() {
    paths->SetPathPoints(battle->level.map.PathsList);
    std::vector<engine::Ref<ObjectPool>> pools;
    for (EnemyType type : {EnemyType::Orc, EnemyType::Bat, EnemyType::Wolf}) {
      engine::GameObject& object = world.CreateObject(GameData::EnemyTypeToName(type), poolParent);
      auto& pool = object.AddComponent<ObjectPool>();
      pool.targetObject = GameData::EnemyTypeToName(type) + "-Template";
      pool.canGrow = true;
      pool.enemyType = type;
      pool.Init();
      pools.emplace_back(&pool);
    }
    spawner->Init(pools);
    waves->Init();
  }
};

}  // namespace game::testing
