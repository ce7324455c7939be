#include "game/battle/fire_ability.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/battle/base_enemy.h"

namespace game {

void FireAbility::Init(AbilityType abilityType, float duration, float coolDown, float damage,
                       float slowPercent, float fireRate, float areaDamage) {
  BaseAbility::Init(abilityType, duration, coolDown, damage, slowPercent, fireRate, areaDamage);
  boxSize_ = OwnBoxSize();
}

void FireAbility::FixedUpdate() {
  BaseAbility::FixedUpdate();
  timeDetect_ += StepSeconds();
  if (timeDetect_ <= fireRate_) return;
  timeDetect_ = 0.0f;
  OverlapEnemiesInBox(boxSize_, hits_);
  for (engine::Collider2D* collider : hits_) {
    if (BaseEnemy* enemy = GroundEnemy(*collider)) enemy->TakeDamge(damage_);
  }
}

void FireAbility::Deactive() {
  StopAndHide();
}

}  // namespace game
