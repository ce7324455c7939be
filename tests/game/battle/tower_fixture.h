/*
 * Builds a small world in which a test can place towers and enemies by hand and then step it.
 * TowerScene's constructor adds physics, registers a template for each enemy and projectile, and
 * then builds the pools that name those templates, so the order matters. Tests spawn targets with
 * Enemy, assemble a tower with Tower and count what was fired with Taken or InFlight, which read
 * the same pools by name. CountingTower stands in where only the choice of target matters.
 */
#pragma once

// A battle of standing enemies on one path, with pools for every projectile kind and colliders
// on the enemies, for the towers and projectiles under test.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/battle/archer_projectile.h"
#include "game/battle/base_tower.h"
#include "game/battle/bowling_projectile.h"
#include "game/battle/bullet_canon.h"
#include "game/battle/freez_projectile.h"
#include "tests/game/battle/battle_fixture.h"

namespace game::testing {

// Shared by the enemies' objects and the masks given to the projectiles below; if the two
// differed, projectiles that search by layer would miss every enemy.
inline constexpr int kTestEnemyLayer = 11;

// Standing enemies head for the path's first point at (10, 0), so an enemy's remaining walk is
// its distance to that point plus the whole path: the larger its x, the nearer the gate.
inline LevelData StandingLevel() {
  LevelData level;
  // The path is 110 long, so an enemy at (4, 0) has 6 + 110 = 116 left and one at (8, 0) has 2 +
  // 110 = 112. The ordering by x holds only up to x = 10; past the first point the distance grows
  // again.
  level.map.PathsList = {MakePath({{10, 0}, {-100, 0}})};
  level.waves = {WaveData{}};
  return level;
}

// Records its shots instead of firing anything.
class CountingTower : public BaseTower {
 public:
  // One entry per Fire call, in firing order, so the size is the number of shots and each entry is
  // the target held at that moment.
  std::vector<engine::Ref<BaseEnemy>> shots;

 protected:
  void Fire() override { shots.emplace_back(Target()); }
};

struct TowerScene : BattleScene {
  engine::Physics2D* physics = nullptr;

  // Enemies of `speed` (standing by default) on `level`'s paths.
  explicit TowerScene(float enemyHealth = 100.0f, LevelData level = StandingLevel(),
                      float speed = 0.0f)
      : BattleScene(std::move(level), {MakeEnemyData(EnemyType::Orc, speed, enemyHealth),
                                       MakeEnemyData(EnemyType::Bat, speed, enemyHealth)}) {
    // The world owns the system; the member is only a borrowed pointer for tests.
    physics = &world.AddSystem(std::make_unique<engine::Physics2D>(world));
    RegisterTemplates();
    Start();
  }

  void RegisterTemplates() {
    // The "-Template" names must match those Start passes to the pools.
    for (EnemyType type : {EnemyType::Orc, EnemyType::Bat, EnemyType::Wolf}) {
      world.templates().Register(
          GameData::EnemyTypeToName(type) + "-Template", [type](engine::GameObject& root) {
            root.AddComponent<PoolableObject>();
            auto& enemy = root.AddComponent<SimpleEnemy>();
            enemy.enemyType = type;
            // Only bats fly, so a tower limited to air targets can pick nothing but bats here.
            enemy.moveType = type == EnemyType::Bat ? MoveType::Air : MoveType::Ground;
            root.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
            root.SetLayer(kTestEnemyLayer);
          });
    }
    const engine::LayerMask enemies = engine::LayerBit(kTestEnemyLayer);
    auto& templates = world.templates();
    templates.Register("Arrow", [](engine::GameObject& root) {
      root.AddComponent<PoolableObject>();
      root.AddComponent<ArcherProjectile>().speed = 5.0f;
    });
    templates.Register("Ball", [enemies](engine::GameObject& root) {
      root.AddComponent<PoolableObject>();
      auto& ball = root.AddComponent<BulletCanon>();
      ball.enemyLayer = enemies;
      // Image and explosion are children of the ball, so each copy has its own and they move with
      // it. The explosion starts inactive.
      ball.image = &root.world().CreateObject("Image", &root);
      ball.explosionParticle = &root.world().CreateObject("Explosion", &root);
      ball.explosionParticle->SetActive(false);
    });
    templates.Register("Ice", [enemies](engine::GameObject& root) {
      root.AddComponent<PoolableObject>();
      auto& shot = root.AddComponent<FreezProjectile>();
      shot.speed = 5.0f;
      shot.enemyLayer = enemies;
    });
    templates.Register("Bowling", [enemies](engine::GameObject& root) {
      root.AddComponent<PoolableObject>();
      auto& ball = root.AddComponent<BowlingProjectile>();
      ball.speed = 5.0f;
      ball.layerEnemy = enemies;
    });
  }

  // Paths, enemy pools and one pool per projectile kind.
  void Start() {
    paths->SetPathPoints(battle->level.map.PathsList);
    std::vector<engine::Ref<ObjectPool>> pools;
    // Creates one pool under the pool parent and appends it to `pools`. The template name, growth
    // and type are set before Init is called.
    const auto add = [&](const std::string& name, const std::string& target, EnemyType type) {
      engine::GameObject& object = world.CreateObject(name, poolParent);
      auto& pool = object.AddComponent<ObjectPool>();
      pool.targetObject = target;
      pool.canGrow = true;
      pool.enemyType = type;
      pool.Init();
      pools.emplace_back(&pool);
    };
    for (EnemyType type : {EnemyType::Orc, EnemyType::Bat, EnemyType::Wolf}) {
      add(GameData::EnemyTypeToName(type), GameData::EnemyTypeToName(type) + "-Template", type);
    }
    // The pools are named through ProjectileTypeToName because Taken and InFlight look them up by
    // that same name.
    add(GameData::ProjectileTypeToName(ProjectileType::Archer), "Arrow", EnemyType::None);
    add(GameData::ProjectileTypeToName(ProjectileType::Cannon), "Ball", EnemyType::None);
    add(GameData::ProjectileTypeToName(ProjectileType::Freez), "Ice", EnemyType::None);
    add(GameData::ProjectileTypeToName(ProjectileType::Bowling), "Bowling", EnemyType::None);
    // The parent is in place before the spawner receives its pools.
    spawner->projectileParent = &world.CreateObject("Projectiles");
    spawner->Init(pools);
  }

  BaseEnemy& Enemy(engine::Vec3 at, EnemyType type = EnemyType::Orc) {
    BaseEnemy* enemy = spawner->SpawnEnemy(at, type, 1);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }

  // A tower of kind T at `at`: level visuals, each with a weapon and `muzzles` fire positions
  // (with a muzzle flash each), firing `projectile`.
  template <class T>
  T& Tower(engine::Vec3 at, TowerStats stats, ProjectileType projectile = ProjectileType::None,
           int muzzles = 1, int levelCount = 3) {
    // With two muzzles and three levels this makes three level objects, three weapons, six muzzles
    // and six flashes.
    engine::GameObject& root = world.CreateObject("Tower");
    root.transform().SetPosition(at);
    T& tower = root.AddComponent<T>();
    for (int l = 0; l < levelCount; ++l) {
      engine::GameObject& levelObject = world.CreateObject("Level" + std::to_string(l), &root);
      auto& level = levelObject.AddComponent<SingleWeaponLevel>();
      // Only the first level names the projectile; the higher ones carry None.
      level.projectileType = l == 0 ? projectile : ProjectileType::None;
      engine::GameObject& weapon = world.CreateObject("Weapon", &levelObject);
      level.weapon = &weapon;
      for (int m = 0; m < muzzles; ++m) {
        engine::GameObject& muzzle = world.CreateObject("Muzzle", &weapon);
        // Muzzles stand 0.2 apart along x, the third at 0.4, so shots from different muzzles can
        // be told apart by position.
        muzzle.transform().SetLocalPosition({0.2f * static_cast<float>(m), 0.0f, 0.0f});
        level.firePosition.emplace_back(&muzzle);
        engine::GameObject& flash = world.CreateObject("Flash", &weapon);
        flash.SetActive(false);
        // Pushed once per muzzle, so vfx[m] belongs to firePosition[m].
        level.vfx.emplace_back(&flash);
      }
      tower.levels.emplace_back(&level);
    }
    // Init comes last, when the list of levels is complete.
    tower.Init(stats);
    return tower;
  }

  // Free (parked) and taken copies of a projectile pool.
  int Taken(ProjectileType type) {
    int taken = 0;
    for (const auto& object :
         spawner->FindPool(GameData::ProjectileTypeToName(type))->objectList()) {
      // An active copy counts as taken and an inactive one as parked; handles that no longer point
      // to an object are skipped.
      if (object && object->activeSelf()) ++taken;
    }
    return taken;
  }
  template <class T>
  std::vector<T*> InFlight(ProjectileType type) {
    std::vector<T*> found;
    for (const auto& object :
         spawner->FindPool(GameData::ProjectileTypeToName(type))->objectList()) {
      // T must be the component that the kind's template adds, such as ArcherProjectile for
      // Archer; otherwise the list holds null pointers.
      if (object && object->activeSelf()) found.push_back(object->GetComponent<T>());
    }
    return found;
  }
};

// `fireRate` is the interval between shots in seconds, so a smaller value fires faster. Fields not
// named here keep their defaults.
inline TowerStats Stats(float range, float fireRate, float damage = 1.0f) {
  TowerStats stats;
  stats.range = range;
  stats.fireRate = fireRate;
  stats.damage = damage;
  return stats;
}

}  // namespace game::testing
