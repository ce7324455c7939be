#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/battle/base_enemy.h"
#include "game/battle/single_weapon_level.h"
#include "game/battle/tower_stats.h"
#include "game/data/config/enumerations.h"

namespace game {

// A built tower: picks the live enemy in range nearest the gate, turns its weapon to it and
// fires once per fire interval, with the statistics of its level raised by the player's
// upgrades. All timing counts fixed steps, so towers stop while paused and keep their rhythm
// in game time at every speed. The kinds decide what a shot is.
class BaseTower : public engine::Component {
 public:
  // The rules fix these: a target search at most this often (or at once when the target is
  // lost), and the default turning of the weapon.
  static constexpr float kRetargetSeconds = 0.3f;
  static constexpr float kDefaultRotationSpeed = 5.0f;
  static constexpr float kDefaultRotationOffset = -90.0f;
  // The appearance: drop from this height at this scale, over this many unscaled seconds.
  static constexpr float kSpawnRise = 0.5f;
  static constexpr float kSpawnScale = 1.2f;
  static constexpr float kSpawnSeconds = 0.3f;
  static constexpr float kBuildEffectSeconds = 1.0f;
  // The boost pulse: tint and swell, each way in this many game seconds.
  static constexpr engine::Color kBoostTint{1.0f, 0.2705882f, 0.0f, 1.0f};
  static constexpr float kBoostScale = 1.03f;
  static constexpr float kBoostPulseSeconds = 1.0f;
  // Preview copies draw above the towers they stand among.
  static constexpr int kPreviewSortingRaise = 3;

  // Template data.
  std::vector<engine::Ref<SingleWeaponLevel>> levels;
  TowerType towerType = TowerType::None;
  // Gournd_Air targets every enemy; any other value only enemies of that move type.
  MoveType targetType = MoveType::Gournd_Air;
  engine::Ref<engine::GameObject> radiusRange;
  engine::Ref<engine::GameObject> particleSpawn;
  float rotationSpeed = kDefaultRotationSpeed;
  float rotationOffset = kDefaultRotationOffset;
  bool rotatable = true;

  // First appearance of a newly built tower with its level-0 statistics.
  void SpawnTower(const TowerStats& stats);
  // Sets the statistics at level 0 without animation.
  virtual void Init(const TowerStats& stats);
  // Switches the visual and the statistics to that level (the data store's record and the
  // player's upgrades); an index outside the visuals changes nothing.
  virtual void SetLevel(int levelIndex);
  // Next level, recorded as used with the data store.
  virtual void LevelUp();
  virtual void FindNearestEnemy();

  void SetActive(bool active);
  void SetRotatable(bool value) { rotatable = value; }
  void ShowRange(bool show);
  // A preview copy: presses pass through it and it draws above the others.
  void SetPreview();
  void SetBoost(float fireRatePercent, float damagePercent);
  void SetDeactiveBoost();

  MoveType TargetType() const { return targetType; }
  TowerType GetTowerType() const { return towerType; }
  float Range() const { return range_; }
  float AreaDamage() const { return areaDamage_; }
  float RotationOffset() const { return rotationOffset; }
  int CurrentIndexLevel() const { return currentIndexLevel_; }
  // Where the tower stands once its build drop has ended (a checkpoint keeps this place).
  engine::Vec3 restPosition() const { return restPosition_; }
  float Damage() const { return boost_ ? damage_ * boostDamage_ : damage_; }
  float FireRate() const { return boost_ ? fireRate_ / boostFireRate_ : fireRate_; }
  float SlowPercent() const { return boost_ ? slowPercent_ * boostSlow_ : slowPercent_; }
  float duration() const { return duration_; }
  int countAttack() const { return countAttack_; }
  bool isActive() const { return isActive_; }
  bool boost() const { return boost_; }
  // The current target while it is alive and on the field, else null.
  BaseEnemy* Target() const;
  SingleWeaponLevel* CurrentLevel() const;
  engine::GameObject* currentWeaponLevel() const { return currentWeaponLevel_.get(); }
  float timeFireRate() const { return timeFireRate_; }
  // Where the kind's projectile comes from: level 0's, kept for every later level.
  ProjectileType projectileType() const { return projectileType_; }

 protected:
  void FixedUpdate() override;
  void OnDestroy() override;
  // One shot at the current target.
  virtual void Fire() = 0;
  // Step 5 of the fixed step: by default a shot once the fire interval has passed.
  virtual void Attack();
  // The step found no live target.
  virtual void OnTargetLost() {}
  // The muzzle point `index` of the current level (the tower itself when it has none).
  engine::Vec3 FirePoint(std::size_t index) const;
  // A free projectile of the tower's type from its pool, placed at muzzle `index`; null when
  // the pool gives none (the shot is skipped).
  template <class T>
  T* TakeProjectile(std::size_t index) {
    engine::GameObject* object = TakeProjectileObject(index);
    return object == nullptr ? nullptr : object->GetComponent<T>();
  }

 private:
  engine::GameObject* TakeProjectileObject(std::size_t index);
  void Turn(const BaseEnemy& target, float step);
  void StartBoostPulse();
  void CollectRenderers();
  engine::Routine HideBuildEffect();
  void ApplyStats(const TowerStats& stats);

  float damage_ = 0.0f;
  float range_ = 0.0f;
  float slowPercent_ = 0.0f;
  float areaDamage_ = 0.0f;
  float duration_ = 0.0f;
  int countAttack_ = 0;
  float fireRate_ = 1.0f;
  engine::Ref<BaseEnemy> nearestEnemy_;
  engine::Ref<engine::GameObject> currentWeaponLevel_;
  float timeCheckNearestEnemy_ = 0.0f;
  float timeFireRate_ = 0.0f;
  int currentIndexLevel_ = 0;
  engine::Vec3 restPosition_;
  ProjectileType projectileType_ = ProjectileType::None;
  bool isActive_ = true;
  bool boost_ = false;
  float boostFireRate_ = 1.0f;
  float boostDamage_ = 1.0f;
  float boostSlow_ = 1.0f;
  engine::Sequence boostSequence_;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers_;
};

}  // namespace game
