/*
 * Flies a ball to a fixed point and damages the enemies around it on arrival. The ball's position
 * and SetTargetPositioh must come before Init, which derives the speed from the distance between
 * them. FixedUpdate then moves the ball until it arrives, deals the damage through DetectEnemy and
 * starts Explode, which shows the blast and returns the ball to its pool.
 */
#include "game/battle/bullet_canon.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/tween/tween_manager.h"
#include "game/battle/base_enemy.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void BulletCanon::Init(engine::Ref<engine::GameObject> target, float damage, float areaDamage) {
  BaseProjectile::Init(target, damage, areaDamage);
  areaDamage_ = areaDamage;
  // Ends tweens left on a reused ball, which would compete with the new swell over its scale.
  world().tweens().Kill(gameObject());
  isFire_ = false;
  engine::GameObject* object = target.get();
  // With the target gone the ball goes straight back; isFire_ is already false, so FixedUpdate
  // does not move it.
  if (object == nullptr || !object->activeInHierarchy()) {
    BackToPool();
    return;
  }
  const float distance = engine::Distance(transform().position(), targetPosition_);
  isFire_ = true;
  // A distance of 2 gives a speed of 5, so a step of 0.02 s covers 0.1.
  speedWithTime_ = distance / kFlightSeconds;
  const float swell = distance < kShortShot ? kShortSwell : kLongSwell;
  engine::TweenManager& tweens = world().tweens();
  engine::Sequence sequence = tweens.CreateSequence();
  sequence.Append(tweens.Scale(transform(), {swell, swell, 1.0f}, kSwellSeconds));
  sequence.Append(tweens.Scale(transform(), engine::Vec3::One(), kSwellSeconds));
  if (engine::GameObject* circle = radiusRange.get()) {
    circle->SetActive(false);
    circle->transform().SetLocalScale({areaDamage, areaDamage, 1.0f});
  }
  if (engine::GameObject* effect = explosionParticle.get()) {
    effect->transform().SetLocalScale({areaDamage, areaDamage, 1.0f});
  }
}

void BulletCanon::FixedUpdate() {
  if (!isFire_) return;
  const engine::Vec3 at = transform().position();
  const engine::Vec2 offset = targetPosition_.xy() - at.xy();
  // When this is 0 the test below picks the target point itself, so the division by it is not
  // reached.
  const float left = offset.Length();
  const float step = speedWithTime_ * world().time().fixedDeltaTime();
  // Never past the point: a long step would otherwise overshoot and come back.
  const engine::Vec2 moved = left <= step ? targetPosition_.xy() : at.xy() + offset / left * step;
  transform().SetPosition({moved.x, moved.y, at.z});
  if (engine::Distance(moved, targetPosition_.xy()) < kArrivalDistance) {
    // Cleared first, so the damage is dealt once although the object stays active during the
    // blast.
    isFire_ = false;
    DetectEnemy();
    StartRoutine(Explode());
  }
}

void BulletCanon::DetectEnemy() {
  auto* physics = world().GetSystem<engine::Physics2D>();
  if (physics == nullptr) return;
  physics->OverlapCircleAll(transform().position().xy(), areaDamage_, enemyLayer, hits_);
  for (engine::Collider2D* collider : hits_) {
    // The collider may sit on a child of the enemy, so the search goes up through its parents.
    auto* enemy = collider->gameObject().GetComponentInParent<BaseEnemy>();
    if (enemy != nullptr && enemy->GetMoveType() == targetType) enemy->TakeDamge(damage_);
  }
}

engine::Routine BulletCanon::Explode() {
  PlayExplosion();
  SetShown(image, false);
  SetShown(explosionParticle, true);
  // Real time: a pause right after the blast still clears it.
  co_await engine::WaitRealSeconds(kExplosionSeconds);
  // A ball switched off during the wait is left alone, so this routine does not return it to the
  // pool.
  if (!gameObject().activeInHierarchy()) co_return;
  SetShown(explosionParticle, false);
  SetShown(image, true);
  SetShown(radiusRange, false);
  BackToPool();
}

}  // namespace game
