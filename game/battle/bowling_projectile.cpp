/*
 * Rolls a ball along a direction fixed at launch and damages the enemies it sweeps over.
 * SetBowlingData sets the hit count and the clock, then Init sets the ball rolling. Each
 * FixedUpdate moves it and passes what it met to Hit, which spends the count. Once the count or
 * the time is used up, Explode shows the blast and returns the ball to its pool.
 */
#include "game/battle/bowling_projectile.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/tween/tween_manager.h"
#include "game/data/shared/global_cancellation_manager.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// Also restarts the clock: a reused ball launched without this call would keep the spent count or
// time of its last roll and burst on its first step.
void BowlingProjectile::SetBowlingData(float duration, int countAttack) {
  duration_ = duration;
  countAttack_ = countAttack;
  timeDuration_ = 0.0f;
}

void BowlingProjectile::Init(engine::Ref<engine::GameObject> target, float damage,
                             float areaDamage) {
  BaseProjectile::Init(target, damage, areaDamage);
  areaDamage_ = areaDamage;
  transform().SetLocalScale(engine::Vec3::One());
  // A reused ball must forget its last roll, or it would spare enemies it hit then.
  damagedEnemies_.clear();
  isFire_ = true;
  engine::TweenManager& tweens = world().tweens();
  engine::Sequence sequence = tweens.CreateSequence();
  // The scale is already one here, so this step holds it for 0.1 s before the ball shrinks to 0.6.
  sequence.Append(tweens.Scale(transform(), engine::Vec3::One(), kSquashSeconds));
  sequence.Append(tweens.Scale(transform(), engine::Vec3::One() * kRollingScale, kShrinkSeconds));
  engine::GameObject* object = target.get();
  // Read once, so the ball does not home in; without a target the direction is zero and the ball
  // stays in place.
  direction_ = object != nullptr
                   ? DirectionTo(transform().position(), object->transform().position())
                   : engine::Vec3{};
}

void BowlingProjectile::FixedUpdate() {
  if (!isFire_) return;
  const float step = world().time().fixedDeltaTime();
  timeDuration_ += step;
  const engine::Vec3 start = transform().position();
  const float distance = speed * step;
  transform().SetPosition(start + direction_ * distance);
  if (auto* physics = world().GetSystem<engine::Physics2D>()) {
    const engine::Vec2 along = direction_.xy();
    if (along.SquaredLength() > 0.0f) {
      // The cast covers the whole path of this step from where it began, so an enemy between two
      // positions is not skipped.
      physics->CircleCastAll(start.xy(), areaDamage_, along, distance, layerEnemy, hits_);
      for (const engine::RaycastHit& hit : hits_) {
        if (countAttack_ <= 0) break;
        Hit(*hit.collider);
      }
    } else {
      // Fired at a target under the ball: it stays put and hits what it covers.
      physics->OverlapCircleAll(start.xy(), areaDamage_, layerEnemy, overlaps_);
      for (engine::Collider2D* collider : overlaps_) {
        if (countAttack_ <= 0) break;
        Hit(*collider);
      }
    }
  }
  // Clearing isFire_ keeps later steps from starting a second explosion while the first one waits.
  if (countAttack_ <= 0 || timeDuration_ >= duration_) {
    isFire_ = false;
    world().StartTask(*this, Explode(GlobalCancellationManager::SharedToken()));
    return;
  }
  transform().SetRotation(PlanarAngle(direction_));
}

void BowlingProjectile::Hit(engine::Collider2D& collider) {
  auto* enemy = collider.gameObject().GetComponentInParent<BaseEnemy>();
  if (enemy == nullptr || enemy->GetMoveType() != targetType) return;
  // The ball can overlap one enemy for several steps, and its colliders may resolve to the same
  // enemy; neither costs a second hit.
  const bool known =
      std::any_of(damagedEnemies_.begin(), damagedEnemies_.end(),
                  [enemy](const engine::Ref<BaseEnemy>& e) { return e.get() == enemy; });
  if (known) return;
  enemy->TakeDamge(damage_);
  damagedEnemies_.emplace_back(enemy);
  --countAttack_;
}

engine::Routine BowlingProjectile::Explode(engine::CancellationToken token) {
  PlayExplosion();
  SetShown(explosionParticle, true);
  SetShown(image, false);
  SetShown(footPrint, false);
  co_await engine::WaitSeconds(kExplosionSeconds, token);
  SetShown(explosionParticle, false);
  // The parts are shown again before the ball goes back, since Init here does not restore them.
  SetShown(image, true);
  SetShown(footPrint, true);
  BackToPool();
}

}  // namespace game
