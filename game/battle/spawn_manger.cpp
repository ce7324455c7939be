/*
 * Resolves the pools by name in Init, then serves enemies and projectiles from tables indexed by
 * type. Init therefore has to run before the first spawn or shot; until then the tables are empty
 * and Take logs a missing pool. Take is the shared step for pooled objects: it checks the pool,
 * takes a free copy and hangs it under the given parent. Enemies are then set up and registered,
 * while towers are built from their template and use no pool.
 */
#include "game/battle/spawn_manger.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/base_enemy.h"
#include "game/battle/base_tower.h"
#include "game/battle/battle_context.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/poolable_object.h"
#include "game/battle/tower_stats.h"
#include "game/data/app_data.h"
#include "game/services/audio_manager.h"

namespace game {

void SpawnManger::Init(const std::vector<engine::Ref<ObjectPool>>& pools) {
  pools_ = pools;
  poolDic_.clear();
  for (const auto& ref : pools_) {
    ObjectPool* pool = ref.get();
    if (pool == nullptr) continue;
    // The first pool with a name keeps it; a later one is logged and cannot be found by name.
    const auto [it, added] = poolDic_.emplace(pool->gameObject().name(), ref);
    if (!added) engine::Log::Error("two pools are named '{}'", it->first);
  }
  // Every entry of both tables is written, so running Init again leaves no pool from the earlier
  // list. A type without a pool gets an empty reference.
  for (std::size_t value = 0; value < enemyPools_.size(); ++value) {
    const auto type = static_cast<std::uint8_t>(value);
    enemyPools_[value] = FindPool(GameData::EnemyTypeToName(static_cast<EnemyType>(type)));
    projectilePools_[value] =
        FindPool(GameData::ProjectileTypeToName(static_cast<ProjectileType>(type)));
  }
  addCoinPool_ = FindPool(GameData::GetAddCoinName());
}

ObjectPool* SpawnManger::FindPool(const std::string& name) const {
  const auto it = poolDic_.find(name);
  return it == poolDic_.end() ? nullptr : it->second.get();
}

engine::GameObject* SpawnManger::Take(const engine::Ref<ObjectPool>& from,
                                      const std::string& poolName,
                                      const engine::Ref<engine::GameObject>& parent) {
  ObjectPool* pool = from.get();
  if (pool == nullptr && poolName.empty()) {
    engine::Log::Error("MISSING POOL");
    return nullptr;
  }
  if (pool == nullptr) {
    engine::Log::Error("MISSING POOL {}", poolName);
    return nullptr;
  }
  engine::GameObject* object = pool->TakeFree();
  // No error here, because the pool logs its own exhaustion.
  if (object == nullptr) return nullptr;
  // Without a parent the copy stays a root, as TakeFree left it.
  if (engine::GameObject* under = parent.get()) object->transform().SetParent(&under->transform());
  return object;
}

engine::GameObject* SpawnManger::TakeProjectile(ProjectileType type) {
  const engine::Ref<ObjectPool>& pool = projectilePools_[static_cast<std::uint8_t>(type)];
  // The name is built only for the error of a missing pool.
  engine::GameObject* object =
      Take(pool, pool ? std::string() : GameData::ProjectileTypeToName(type), projectileParent);
  if (object == nullptr) return nullptr;
  // Played only once a copy is in hand, so an exhausted pool makes no shot sound.
  if (AudioManager* audio = AudioManager::Instance(world())) audio->TurretShoot(type);
  return object;
}

BaseEnemy* SpawnManger::SpawnEnemy(engine::Vec3 location, EnemyType type, int path) {
  const engine::Ref<ObjectPool>& pool = enemyPools_[static_cast<std::uint8_t>(type)];
  engine::GameObject* object =
      Take(pool, pool ? std::string() : GameData::EnemyTypeToName(type), enemyParent);
  if (object == nullptr) return nullptr;
  BaseEnemy* enemy = object->GetComponent<BaseEnemy>();
  BattleContext* battle = BattleContext::Instance(world());
  // The data follows the type the copy itself reports, not the type asked for.
  const EnemyData* data = enemy == nullptr || battle == nullptr
                              ? nullptr
                              : battle->GetEnemyDataByType(enemy->GetEnemyType());
  if (data == nullptr) {
    engine::Log::Error("no enemy data for pool '{}'", GameData::EnemyTypeToName(type));
    // The copy is already active and outside its pool, so it has to be given back before the spawn
    // is dropped.
    if (auto* poolable = object->GetComponent<PoolableObject>()) poolable->BackToPool();
    return nullptr;
  }
  // Set up before registration, so the manager receives an enemy that already has its place, data
  // and path.
  enemy->Spawn(location, *data, path == 0 ? 1 : path);
  if (battle->enemyManager) battle->enemyManager->AddEnemy(*enemy);
  return enemy;
}

BaseTower* SpawnManger::SpawnTower(const TowerData& data, engine::Vec3 position) {
  engine::GameObject* object = world().Instantiate(data.prefab, towerParent.get(), position);
  BaseTower* tower = object != nullptr ? object->GetComponent<BaseTower>() : nullptr;
  if (tower == nullptr) {
    engine::Log::Error("tower template '{}' has no tower", data.prefab);
    // A template without a tower has still made an object, which would otherwise stay in the
    // scene.
    if (object != nullptr) world().Destroy(*object);
    return nullptr;
  }
  const AppData* app = AppData::Instance(world());
  // Used when there is no AppData: the tower then starts with no player upgrades applied.
  static const std::vector<UpgradeData> kNoUpgrades;
  tower->SpawnTower(
      StatsForLevel(data, 0, app != nullptr ? app->userData().UpgradeDatas : kNoUpgrades));
  return tower;
}

}  // namespace game
