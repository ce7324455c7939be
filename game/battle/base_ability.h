#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "game/data/config/enumerations.h"

namespace engine {
class Collider2D;
}

namespace game {

class BaseEnemy;
struct UpgradeAbilityData;

// A deck ability placed by the player on a road: made once per deck ability at battle start and
// hidden; `Active` shows it at a point, where it works for `duration` seconds and hides again.
// The same object serves every use. All timers add the fixed step, so a pause stops them.
// Energy cost and the cooldown between uses belong to the ability bar.
class BaseAbility : public engine::Component {
 public:
  // Template data: the layer of the enemies' hit areas.
  engine::LayerMask enemyLayer = 0;

  // Stores the record's values, raises them by the player's bought upgrades and hides.
  virtual void Init(AbilityType abilityType, float duration, float coolDown, float damage,
                    float slowPercent, float fireRate, float areaDamage);
  // Shown at `position` and running from there.
  virtual void Active(engine::Vec2 position);
  // Ended (by its own timer, or for every ability at a restart or checkpoint reload) and
  // hidden.
  virtual void Deactive();

  // Applies, in list order, every record of this ability's kind (the player's bought steps).
  void ApplyUpgrades(const std::vector<UpgradeAbilityData>& records);
  // Raises one value by `increase` (0.5 is 50 %); a cooldown step shortens the cooldown and a
  // fire-rate step shortens the interval between strikes.
  void SetUpgradeData(AbilityItemType upgradeType, float increase);
  // The interval between strikes after a fire-rate step of `upgradePercent` (1 is 100 %).
  static float GetUpgradeFireRate(float baseFireRate, float upgradePercent);

  AbilityType abilityType() const { return abilityType_; }
  float coolDown() const { return coolDown_; }
  float duration() const { return duration_; }
  float damage() const { return damage_; }
  float slowPercent() const { return slowPercent_; }
  float fireRate() const { return fireRate_; }
  float areaDamage() const { return areaDamage_; }
  bool isActive() const { return isActive_; }
  // Seconds since placement.
  float time() const { return time_; }
  // The working area: the size of the ability's own box collider, read at Init.
  engine::Vec2 boxSize() const { return boxSize_; }

 protected:
  // The base step: the timer, and the end at `duration`. Each kind runs it first and goes on
  // with its own work in the same step, also in the step that ended the ability.
  void FixedUpdate() override;

  float StepSeconds() const;
  // Fills `hits` with the enemy colliders in an unturned box of `size` around the ability.
  void OverlapEnemiesInBox(engine::Vec2 size, std::vector<engine::Collider2D*>& hits) const;
  void OverlapEnemiesInCircle(float radius, std::vector<engine::Collider2D*>& hits) const;
  // The walking enemy behind a collider; null for a flyer or anything else.
  static BaseEnemy* GroundEnemy(const engine::Collider2D& collider);
  void PlayExplosionSound();
  // Clears the timer and the running flag, as every end does first.
  void Stop();

  float coolDown_ = 0.0f;
  float duration_ = 0.0f;
  float damage_ = 0.0f;
  float slowPercent_ = 0.0f;
  float fireRate_ = 0.0f;
  float areaDamage_ = 0.0f;
  bool isActive_ = false;
  AbilityType abilityType_ = AbilityType::None;
  float time_ = 0.0f;
  engine::Vec2 boxSize_;
};

}  // namespace game
