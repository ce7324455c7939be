#include "game/battle/spawn_manger.h"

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
    const auto [it, added] = poolDic_.emplace(pool->gameObject().name(), ref);
    if (!added) engine::Log::Error("two pools are named '{}'", it->first);
  }
}

ObjectPool* SpawnManger::FindPool(const std::string& name) const {
  const auto it = poolDic_.find(name);
  return it == poolDic_.end() ? nullptr : it->second.get();
}

engine::GameObject* SpawnManger::Take(const std::string& poolName,
                                      const engine::Ref<engine::GameObject>& parent) {
  if (poolName.empty()) {
    engine::Log::Error("MISSING POOL");
    return nullptr;
  }
  ObjectPool* pool = FindPool(poolName);
  if (pool == nullptr) {
    engine::Log::Error("MISSING POOL {}", poolName);
    return nullptr;
  }
  engine::GameObject* object = pool->TakeFree();
  if (object == nullptr) return nullptr;
  if (engine::GameObject* under = parent.get()) object->transform().SetParent(&under->transform());
  return object;
}

engine::GameObject* SpawnManger::TakeProjectile(ProjectileType type) {
  engine::GameObject* object = Take(GameData::ProjectileTypeToName(type), projectileParent);
  if (object == nullptr) return nullptr;
  if (AudioManager* audio = AudioManager::Instance(world())) audio->TurretShoot(type);
  return object;
}

BaseEnemy* SpawnManger::SpawnEnemy(engine::Vec3 location, EnemyType type, int path) {
  engine::GameObject* object = Take(GameData::EnemyTypeToName(type), enemyParent);
  if (object == nullptr) return nullptr;
  BaseEnemy* enemy = object->GetComponent<BaseEnemy>();
  BattleContext* battle = BattleContext::Instance(world());
  const EnemyData* data = enemy == nullptr || battle == nullptr
                              ? nullptr
                              : battle->GetEnemyDataByType(enemy->GetEnemyType());
  if (data == nullptr) {
    engine::Log::Error("no enemy data for pool '{}'", GameData::EnemyTypeToName(type));
    if (auto* poolable = object->GetComponent<PoolableObject>()) poolable->BackToPool();
    return nullptr;
  }
  enemy->Spawn(location, *data, path == 0 ? 1 : path);
  if (battle->enemyManager) battle->enemyManager->AddEnemy(*enemy);
  return enemy;
}

BaseTower* SpawnManger::SpawnTower(const TowerData& data, engine::Vec3 position) {
  engine::GameObject* object = world().Instantiate(data.prefab, towerParent.get(), position);
  BaseTower* tower = object != nullptr ? object->GetComponent<BaseTower>() : nullptr;
  if (tower == nullptr) {
    engine::Log::Error("tower template '{}' has no tower", data.prefab);
    if (object != nullptr) world().Destroy(*object);
    return nullptr;
  }
  const AppData* app = AppData::Instance(world());
  static const std::vector<UpgradeData> kNoUpgrades;
  tower->SpawnTower(
      StatsForLevel(data, 0, app != nullptr ? app->userData().UpgradeDatas : kNoUpgrades));
  return tower;
}

}  // namespace game
