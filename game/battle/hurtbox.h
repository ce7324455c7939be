#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"

namespace game {

class Health;

// Where a thing can be hit: accepts at most one hit per cooldown, and only while its health is
// above 0, and passes it on through OnHit (its Health listens).
class Hurtbox : public engine::Component {
 public:
  // Seconds of game time after an accepted hit before the next one counts.
  float damageCooldown = 0.5f;
  engine::Ref<Health> health;

  void AttemptHitRegister(float damageAmount);
  bool canTakeDamage() const { return canTakeDamage_; }

  engine::Event<float> OnHit;

 protected:
  void Start() override;
  void Update() override;

 private:
  float timeSinceLastHit_ = 0.0f;
  bool canTakeDamage_ = true;
};

}  // namespace game
