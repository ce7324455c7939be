#include "game/battle/archer_projectile.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/battle/i_killable.h"

namespace game {

void ArcherProjectile::Init(engine::Ref<engine::GameObject> target, float damage,
                            float areaDamage) {
  BaseProjectile::Init(target, damage, areaDamage);
  isFire_ = true;
  engine::GameObject* object = target.get();
  enemy_ = object != nullptr ? object->GetComponent<BaseEnemy>() : nullptr;
}

void ArcherProjectile::FixedUpdate() {
  if (!isFire_) return;
  engine::GameObject* target = target_.get();
  const BaseEnemy* enemy = enemy_.get();
  // A pooled enemy is inactive, so an arrow never follows the object into its next use: it
  // gives up at the first step that sees it gone and forgets it.
  const bool live = target != nullptr && target->activeInHierarchy() &&
                    (enemy == nullptr || (!enemy->IsDead() && !enemy->IsRestart()));
  if (!live) {
    isFire_ = false;
    target_ = nullptr;
    enemy_ = nullptr;
    BackToPool();
    return;
  }
  const engine::Vec3 to = target->transform().position();
  const engine::Vec3 from = transform().position();
  const engine::Vec3 direction = DirectionTo(from, to);
  transform().SetPosition(StepTowards(from, to, speed * world().time().fixedDeltaTime()));
  if (direction != engine::Vec3{}) transform().SetRotation(PlanarAngle(direction));
  if (engine::Distance(transform().position(), to) < kHitDistance) {
    isFire_ = false;
    if (auto* killable = target->GetComponent<IKillable>()) killable->TakeDamge(damage_);
    BackToPool();
  }
}

}  // namespace game
