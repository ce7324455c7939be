/*
 * Adds up step time and slows the ground enemies in the box whenever the interval is reached;
 * Active and Deactive zero the clock, so time left from one use cannot shorten the next one's
 * first wait.
 */
#include "game/battle/slow_zone_ability.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/battle/base_enemy.h"

namespace game {

void SlowZoneAbility::Active(engine::Vec2 position) {
  BaseAbility::Active(position);
  timeRate_ = 0.0f;
}

void SlowZoneAbility::FixedUpdate() {
  BaseAbility::FixedUpdate();
  timeRate_ += StepSeconds();
  if (timeRate_ < interval) return;
  OverlapEnemiesInBox(boxSize_, hits_);
  for (engine::Collider2D* collider : hits_) {
    if (BaseEnemy* enemy = GroundEnemy(*collider)) enemy->SlowEffect(slowPercent_, kSlowSeconds);
  }
  timeRate_ = 0.0f;
}

void SlowZoneAbility::Deactive() {
  BaseAbility::Deactive();
  timeRate_ = 0.0f;
}

}  // namespace game
