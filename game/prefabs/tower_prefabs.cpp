/*
 * Builds the towers, their shots and the tower zone out of components and child objects.
 * BuildTower does the common work for all the tower kinds and is steered by its arguments; the
 * laser adds two beams on top. Each shot builder sets up one projectile with its picture and
 * effects. The builders store pointers to the children in component fields, and children that show
 * only at times start switched off. Towers and shots are linked by ProjectileType, which also
 * yields the shot's template name.
 */
#include "game/prefabs/tower_prefabs.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/archer_projectile.h"
#include "game/battle/archer_tower.h"
#include "game/battle/battle_layers.h"
#include "game/battle/bowling_projectile.h"
#include "game/battle/bowling_tower.h"
#include "game/battle/bullet_canon.h"
#include "game/battle/canon_tower.h"
#include "game/battle/freez_projectile.h"
#include "game/battle/freez_tower.h"
#include "game/battle/laser_tower.h"
#include "game/battle/poolable_object.h"
#include "game/battle/tower_zone.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

// Designer values of the templates.
constexpr int kLevelCount = 3;
constexpr float kTowerPressRadius = 0.55f;
constexpr float kZonePressRadius = 0.6f;
// Where the weapon sits on the body, and its muzzle on the weapon (the weapon art points up).
constexpr engine::Vec3 kWeaponOffset{0.0f, 0.15f, 0.0f};
// Muzzles lie 0.4 along the weapon's own up axis, so they swing round with it when it turns.
constexpr float kMuzzleReach = 0.4f;
constexpr float kMuzzleSpacing = 0.18f;
// Speeds in world units per second; a step moves each shot well under its arrival distance.
constexpr float kArrowSpeed = 9.0f;
constexpr float kIceSpeed = 7.0f;
constexpr float kBowlingSpeed = 4.0f;
constexpr float kLaserCoreWidth = 0.08f;
constexpr float kLaserGlowWidth = 0.22f;

engine::GameObject& Child(engine::GameObject& parent, std::string name) {
  return parent.world().CreateObject(std::move(name), &parent);
}

// The parts every kind shares: press area, range circle, build effect and the level visuals,
// each with a body, a turning weapon, its muzzles and their flashes.
template <class T>
T& BuildTower(engine::GameObject& root, std::string_view kind, ProjectileType projectile,
              TowerType type, MoveType targets, int levels, bool volleyGrows) {
  T& tower = root.AddComponent<T>();
  tower.towerType = type;
  tower.targetType = targets;
  root.AddComponent<engine::CircleCollider2D>().SetRadius(kTowerPressRadius);
  root.SetLayer(kTowerLayer);

  // Range and build effect hang on the root, not on a level, so they stay usable whichever level
  // object is switched on.
  engine::GameObject& range = Child(root, "Range");
  AddSprite(range, "ui/range_circle", kEffectSorting);
  range.SetActive(false);
  tower.radiusRange = &range;
  engine::GameObject& effect = Child(root, "BuildEffect");
  AddSprite(effect, "effects/build", kEffectSorting);
  effect.SetActive(false);
  tower.particleSpawn = &effect;

  for (int l = 0; l < levels; ++l) {
    engine::GameObject& levelObject = Child(root, fmt::format("Level{}", l + 1));
    auto& level = levelObject.AddComponent<SingleWeaponLevel>();
    level.projectileType = projectile;
    // Level l + 1 takes the art of the same number. The clamp matters only for a tower with more
    // than three levels: a fourth would show the third picture again instead of asking for one
    // numbered 4.
    AddSprite(levelObject, fmt::format("towers/{}_{}", kind, std::min(l + 1, kLevelCount)),
              kTowerSorting);
    engine::GameObject& weapon = Child(levelObject, "Weapon");
    weapon.transform().SetLocalPosition(kWeaponOffset);
    AddSprite(weapon, fmt::format("towers/{}_weapon", kind), kTowerSorting, 1);
    level.weapon = &weapon;
    // The cannon's volley grows with its level: one, two, then three balls.
    const int muzzles = volleyGrows ? l + 1 : 1;
    for (int m = 0; m < muzzles; ++m) {
      // Centres the row of muzzles on the weapon: one stands at 0, two at -0.09 and 0.09, three at
      // -0.18, 0 and 0.18.
      const float across =
          (static_cast<float>(m) - static_cast<float>(muzzles - 1) / 2.0f) * kMuzzleSpacing;
      engine::GameObject& muzzle = Child(weapon, fmt::format("Fire{}", m));
      muzzle.transform().SetLocalPosition({across, kMuzzleReach, 0.0f});
      // firePosition and vfx each gain one entry per pass, so the same index gives a muzzle and
      // its flash. Keep the two in step.
      level.firePosition.emplace_back(&muzzle);
      engine::GameObject& flash = Child(muzzle, "Flash");
      AddSprite(flash, "effects/muzzle", kEffectSorting);
      flash.SetActive(false);
      level.vfx.emplace_back(&flash);
    }
    // Only the first level starts switched on. Weapon, muzzles and flashes are below the level
    // object, so they appear and vanish with it.
    levelObject.SetActive(l == 0);
    tower.levels.emplace_back(&level);
  }
  return tower;
}

// Makes a hidden child for a shot's impact. Order 1 draws it over the shot's picture, which has
// order 0 in the same layer.
engine::GameObject& Effect(engine::GameObject& root, std::string name, std::string_view sprite) {
  engine::GameObject& effect = Child(root, std::move(name));
  AddSprite(effect, sprite, kEffectSorting, 1);
  effect.SetActive(false);
  return effect;
}

void BuildArrow(engine::GameObject& root) {
  root.AddComponent<PoolableObject>();
  root.AddComponent<ArcherProjectile>().speed = kArrowSpeed;
  AddSprite(root, "projectiles/archer", kEffectSorting);
}

// The picture is a child of its own, so it can be hidden while the explosion still shows. Ground
// matches the target type given to CanonTower below; change both together. No speed is set here,
// unlike for the other shots.
void BuildCannonBall(engine::GameObject& root) {
  root.AddComponent<PoolableObject>();
  auto& ball = root.AddComponent<BulletCanon>();
  ball.enemyLayer = kEnemyLayerMask;
  ball.targetType = MoveType::Ground;
  engine::GameObject& image = Child(root, "Image");
  AddSprite(image, "projectiles/cannon", kEffectSorting);
  ball.image = &image;
  ball.explosionParticle = &Effect(root, "Explosion", "effects/explosion");
  ball.radiusRange = &Effect(root, "Blast", "ui/range_circle");
}

// Laid out like the cannon ball, but with a speed and without a target type, which stays as the
// component sets it.
void BuildIceShot(engine::GameObject& root) {
  root.AddComponent<PoolableObject>();
  auto& shot = root.AddComponent<FreezProjectile>();
  shot.speed = kIceSpeed;
  shot.enemyLayer = kEnemyLayerMask;
  engine::GameObject& image = Child(root, "Image");
  AddSprite(image, "projectiles/freez", kEffectSorting);
  shot.image = &image;
  shot.explosionParticle = &Effect(root, "Burst", "effects/ice_burst");
  shot.radiusRange = &Effect(root, "Blast", "ui/range_circle");
}

// The footprint has order -1, so the ball rolls over it. There is no blast circle, and Ground
// again matches the tower's own target type.
void BuildBowlingBall(engine::GameObject& root) {
  root.AddComponent<PoolableObject>();
  auto& ball = root.AddComponent<BowlingProjectile>();
  ball.speed = kBowlingSpeed;
  ball.layerEnemy = kEnemyLayerMask;
  ball.targetType = MoveType::Ground;
  engine::GameObject& trail = Child(root, "FootPrint");
  AddSprite(trail, "effects/footprint", kEffectSorting, -1);
  ball.footPrint = &trail;
  engine::GameObject& image = Child(root, "Image");
  AddSprite(image, "projectiles/bowling", kEffectSorting);
  ball.image = &image;
  ball.explosionParticle = &Effect(root, "Explosion", "effects/explosion");
}

// One level and ProjectileType::None: the laser fires no shot and draws lines instead. BuildTower
// still gives it a weapon, a muzzle and a flash.
void BuildLaser(engine::GameObject& root) {
  auto& laser = BuildTower<LaserTower>(root, "laser", ProjectileType::None, TowerType::None,
                                       MoveType::Gournd_Air, 1, false);
  // Both beams are children of the root. The white core (0.08 wide, order 2) is drawn over the
  // cyan glow (0.22 wide, order 1), which leaves 0.07 of glow on each side.
  const auto beam = [&root](std::string name, float width, engine::Color colour, int order) {
    engine::GameObject& object = Child(root, std::move(name));
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetWidth(width);
    line.SetColor(colour);
    line.SetSortingLayer(kEffectSorting);
    line.SetSortingOrder(order);
    return &line;
  };
  laser.laserGlow = beam("Glow", kLaserGlowWidth, {0.0f, 1.0f, 1.0f, 0.6f}, 1);
  laser.laserCore = beam("Core", kLaserCoreWidth, engine::Color::White(), 2);
}

}  // namespace

// The collider goes both on the root and into the zone's field, so the zone can reach its own
// press area. The zone has a layer different from the towers', so presses can tell the two apart.
void BuildTowerZone(engine::GameObject& root) {
  auto& zone = root.AddComponent<TowerZone>();
  engine::GameObject& flag = Child(root, "Flag");
  AddSprite(flag, "map/towerzone", kRoadSorting);
  zone.flag = &flag;
  auto& area = root.AddComponent<engine::CircleCollider2D>();
  area.SetRadius(kZonePressRadius);
  zone.collider = &area;
  root.SetLayer(kTowerZoneLayer);
}

// The lambdas fix BuildTower's arguments for each kind. Only the cannon passes true for
// volleyGrows, so the other towers keep one muzzle at every level. Shot names come from
// ProjectileTemplateName, so a lookup by ProjectileType leads to these builders.
void RegisterTowerPrefabs(engine::World& world) {
  auto& templates = world.templates();
  templates.Register(kArcherTowerTemplate, [](engine::GameObject& root) {
    BuildTower<ArcherTower>(root, "archer", ProjectileType::Archer, TowerType::Archer,
                            MoveType::Gournd_Air, kLevelCount, false);
  });
  templates.Register(kCannonTowerTemplate, [](engine::GameObject& root) {
    BuildTower<CanonTower>(root, "cannon", ProjectileType::Cannon, TowerType::Cannon,
                           MoveType::Ground, kLevelCount, true);
  });
  templates.Register(kFreezTowerTemplate, [](engine::GameObject& root) {
    BuildTower<FreezTower>(root, "freez", ProjectileType::Freez, TowerType::Freez,
                           MoveType::Gournd_Air, kLevelCount, false);
  });
  templates.Register(kBowlingTowerTemplate, [](engine::GameObject& root) {
    BuildTower<BowlingTower>(root, "bowling", ProjectileType::Bowling, TowerType::Bowling,
                             MoveType::Ground, kLevelCount, false);
  });
  templates.Register(kLaserTowerTemplate, BuildLaser);
  templates.Register(ProjectileTemplateName(ProjectileType::Archer), BuildArrow);
  templates.Register(ProjectileTemplateName(ProjectileType::Cannon), BuildCannonBall);
  templates.Register(ProjectileTemplateName(ProjectileType::Freez), BuildIceShot);
  templates.Register(ProjectileTemplateName(ProjectileType::Bowling), BuildBowlingBall);
}

}  // namespace game
