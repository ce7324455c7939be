/*
 * Adds up step time and, once it exceeds fireRate_, restarts from zero, dropping the excess, and
 * damages the ground enemies in the box.
 */
#include "game/battle/fire_ability.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/battle/base_enemy.h"

namespace game {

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

}  // namespace game
