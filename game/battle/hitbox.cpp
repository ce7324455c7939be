#include "game/battle/hitbox.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/battle/hurtbox.h"

namespace game {

void Hitbox::Init(float damage, float reach, float interval) {
  damageAmount = damage;
  radius = reach;
  fireRate = interval;
  time_ = 0.0f;
  isAtacking_ = true;
}

void Hitbox::FixedUpdate() {
  if (!isAtacking_) return;
  // A strike that finds nothing leaves the clock past the interval, so the next step tries
  // again.
  if (time_ >= fireRate) DetectHurtboxes();
  time_ += world().time().fixedDeltaTime();
}

void Hitbox::DetectHurtboxes() {
  engine::Physics2D* physics = world().GetSystem<engine::Physics2D>();
  if (physics == nullptr) return;
  physics->OverlapSphere(transform().position(), radius, hurtboxLayer, found_);
  // Handles, not the frame's collider pointers: a hit may end the thing it strikes.
  targets_.clear();
  for (engine::Collider2D* collider : found_)
    targets_.emplace_back(&collider->gameObject());
  for (const engine::Ref<engine::GameObject>& target : targets_) {
    time_ = 0.0f;
    if (engine::GameObject* object = target.get()) {
      if (Hurtbox* hurtbox = object->GetComponentInChildren<Hurtbox>()) {
        hurtbox->AttemptHitRegister(damageAmount);
      }
    }
    OnHit.Invoke();
  }
}

}  // namespace game
