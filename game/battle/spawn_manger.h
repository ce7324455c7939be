#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/battle/game_data.h"
#include "game/battle/object_pool.h"
#include "game/data/config/enumerations.h"

namespace game {

class BaseEnemy;
class BaseTower;
struct TowerData;

// The battle's spawner: finds the pools by their object names and hands out enemies,
// projectiles and coin pop-ups from them. An empty pool name logs "MISSING POOL"; a pool that
// is missing or exhausted gives nothing, and every caller skips.
class SpawnManger : public engine::Component {
 public:
  // Scene data: parents of the objects in use.
  engine::Ref<engine::GameObject> towerParent;
  engine::Ref<engine::GameObject> enemyParent;
  engine::Ref<engine::GameObject> projectileParent;

  void Init(const std::vector<engine::Ref<ObjectPool>>& pools);
  ObjectPool* FindPool(const std::string& name) const;

  // A set-up, registered enemy at `location` on path `path` (0 counts as 1), or null.
  BaseEnemy* SpawnEnemy(engine::Vec3 location, EnemyType type, int path);

  // A tower of `data` built from its template under the tower parent at `position`, with its
  // first level's statistics raised by the player's upgrades and its appearance started; null
  // (logged) when the template is unknown or has no tower.
  BaseTower* SpawnTower(const TowerData& data, engine::Vec3 position);

  // A free projectile of the type under the projectile parent, its shot sound played, or
  // null; the tower aims it.
  template <class T>
  T* SpawnProjectile(ProjectileType type) {
    engine::GameObject* object = TakeProjectile(type);
    return object == nullptr ? nullptr : object->GetComponent<T>();
  }
  // A free coin pop-up under the enemy parent, or null; the caller places and shows it.
  template <class T>
  T* SpawnAddCoinView() {
    engine::GameObject* object = Take(addCoinPool_, GameData::GetAddCoinName(), enemyParent);
    return object == nullptr ? nullptr : object->GetComponent<T>();
  }

  const std::vector<engine::Ref<ObjectPool>>& pools() const { return pools_; }

 private:
  // Enemy and projectile types are bytes: a table of 256 covers every value.
  using PoolsByType = std::array<engine::Ref<ObjectPool>, 256>;

  // From `pool`, found by `poolName` when Init ran (the name is for the errors).
  engine::GameObject* Take(const engine::Ref<ObjectPool>& pool, const std::string& poolName,
                           const engine::Ref<engine::GameObject>& parent);
  engine::GameObject* TakeProjectile(ProjectileType type);

  std::vector<engine::Ref<ObjectPool>> pools_;
  std::map<std::string, engine::Ref<ObjectPool>, std::less<>> poolDic_;
  // The same pools by the type they serve, so a shot or a spawn builds no name.
  PoolsByType enemyPools_;
  PoolsByType projectilePools_;
  engine::Ref<ObjectPool> addCoinPool_;
};

}  // namespace game
