/*
 * Flies to a fixed point, damages and slows what it finds there, then shows an explosion before
 * returning to the pool. Init arms the shot through isFire_, FixedUpdate moves it until it
 * arrives, and clearing the flag makes DetectEnemy and Explode run once per shot.
 */
#include "game/battle/freez_projectile.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/battle/i_killable.h"
#include "game/data/shared/global_cancellation_manager.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void FreezProjectile::Init(engine::Ref<engine::GameObject> target, float damage, float slowPercent,
                           float duration, float areaDamage) {
  BaseProjectile::Init(target, damage, areaDamage);
  slowPercent_ = slowPercent;
  duration_ = duration;
  areaDamage_ = areaDamage;
  engine::GameObject* object = target.get();
  // Copied once, so the shot does not follow a moving target. If the target is already gone, the
  // shot's own position is used and it has no distance to fly.
  targetPosition_ = object != nullptr ? object->transform().position() : transform().position();
  isFire_ = true;
  if (engine::GameObject* circle = radiusRange.get()) {
    circle->SetActive(false);
    circle->transform().SetLocalScale({areaDamage, areaDamage, 1.0f});
  }
}

void FreezProjectile::FixedUpdate() {
  if (!isFire_) return;
  const engine::Vec3 from = transform().position();
  // Measured before the move, because a step that lands on the target leaves no direction to turn
  // to.
  const engine::Vec3 direction = DirectionTo(from, targetPosition_);
  transform().SetPosition(
      StepTowards(from, targetPosition_, speed * world().time().fixedDeltaTime()));
  // A shot already on its point keeps its rotation, since a zero direction has no angle.
  if (direction != engine::Vec3{}) transform().SetRotation(PlanarAngle(direction));
  if (engine::Distance(transform().position(), targetPosition_) < kArrivalDistance) {
    // The object stays in play while the explosion shows, and this makes the following fixed steps
    // return at once.
    isFire_ = false;
    DetectEnemy();
    world().StartTask(*this, Explode(GlobalCancellationManager::SharedToken()));
  }
}

void FreezProjectile::DetectEnemy() {
  auto* physics = world().GetSystem<engine::Physics2D>();
  if (physics == nullptr) return;
  physics->OverlapCircleAll(transform().position().xy(), areaDamage_, enemyLayer, hits_);
  for (engine::Collider2D* collider : hits_) {
    // Looks up through the parents as well, so a collider on a child object still leads to its
    // enemy.
    auto* killable = collider->gameObject().GetComponentInParent<IKillable>();
    if (killable == nullptr) continue;
    killable->TakeDamge(damage_);
    killable->SlowEffect(slowPercent_, duration_);
  }
}

engine::Routine FreezProjectile::Explode(engine::CancellationToken token) {
  PlayExplosion();
  SetShown(image, false);
  SetShown(explosionParticle, true);
  // A cancelled wait leaves the shot where it is (the battle is being torn down).
  co_await engine::WaitSeconds(kExplosionSeconds, token);
  // The same object flies again after pooling, and Init does not restore the image, so the flight
  // look is put back here.
  SetShown(explosionParticle, false);
  SetShown(image, true);
  SetShown(radiusRange, false);
  BackToPool();
}

}  // namespace game
