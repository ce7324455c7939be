/*
 * Lets one hit through to OnHit, then refuses more until Update has counted damageCooldown
 * seconds.
 */
#include "game/battle/hurtbox.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/health.h"

namespace game {

void Hurtbox::Start() {
  health = gameObject().GetComponentInParent<Health>();
}

void Hurtbox::AttemptHitRegister(float damageAmount) {
  const Health* target = health.get();
  if (!canTakeDamage_ || target == nullptr || target->GetCurrentHealth() <= 0.0f) return;
  // Closed before the event is raised, so a listener that strikes again at once is refused.
  canTakeDamage_ = false;
  OnHit.Invoke(damageAmount);
}

void Hurtbox::Update() {
  if (canTakeDamage_) return;
  timeSinceLastHit_ += world().time().deltaTime();
  if (timeSinceLastHit_ >= damageCooldown) {
    timeSinceLastHit_ = 0.0f;
    canTakeDamage_ = true;
  }
}

}  // namespace game
