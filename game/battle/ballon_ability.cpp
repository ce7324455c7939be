/*
 * Runs a balloon that looks for a ground enemy beneath it, drops a bomb on the spot where it stood
 * and damages what is around on landing. FixedUpdate moves a falling bomb, runs the search timer
 * and calls Drop once Search has set a target. Drop clears canDetect_ and Explosion sets it again,
 * so one bomb finishes before the next search. The tween sequence in Drop times the landing, while
 * FixedUpdate does the moving.
 */
#include "game/battle/ballon_ability.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/tween/tween_manager.h"
#include "game/battle/base_enemy.h"
#include "game/battle/i_killable.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void SetDrawn(const engine::Ref<engine::SpriteRenderer>& sprite, bool drawn) {
  if (engine::SpriteRenderer* s = sprite.get()) s->SetEnabled(drawn);
}

}  // namespace

// Searching is switched on again here because a balloon hidden during a fall never reaches
// Explosion, which would otherwise do it.
void BallonAbility::Active(engine::Vec2 position) {
  BaseAbility::Active(position);
  canDetect_ = true;
  ResetBomb();
}

void BallonAbility::ResetBomb() {
  SetShown(explosionParticle, false);
  SetDrawn(bomoSprite, true);
  SetShown(BulletBallon, false);
  SetShown(fuseParticle, true);
}

void BallonAbility::FixedUpdate() {
  const float step = StepSeconds();
  if (isFire_) {
    if (engine::GameObject* bomb = BulletBallon.get()) {
      engine::Transform& t = bomb->transform();
      const engine::Vec3 at = t.position();
      const engine::Vec2 offset = targetPosition_ - at.xy();
      // When the remaining distance is zero the test below picks the target itself, which also
      // avoids dividing by zero. With 0.3 left and a move of 0.5, the bomb lands exactly on the
      // point.
      const float left = offset.Length();
      const float move = speedWithTime_ * step;
      // Never past the point: the fall's last step would otherwise overshoot.
      const engine::Vec2 moved = left <= move ? targetPosition_ : at.xy() + offset / left * move;
      t.SetPosition({moved.x, moved.y, at.z});
    }
  }
  BaseAbility::FixedUpdate();
  timeDetect_ += step;
  if (timeDetect_ >= fireRate_ && canDetect_) {
    // Winds the timer back just a little, so a failed search repeats after kSearchRetrySeconds
    // instead of a full fireRate_. A successful one reaches Drop in the same step, which resets it
    // to zero.
    timeDetect_ = fireRate_ - kSearchRetrySeconds;
    Search();
  }
  if (isTarget_) Drop();
}

void BallonAbility::Search() {
  isTarget_ = false;
  auto* physics = world().GetSystem<engine::Physics2D>();
  if (physics == nullptr) return;
  // One collider only: the first the box meets. A flyer there means no drop this time.
  engine::Collider2D* found =
      physics->OverlapBox(transform().position().xy(), boxSize_, 0.0f, enemyLayer);
  if (found == nullptr) return;
  if (BaseEnemy* enemy = GroundEnemy(*found)) {
    // The position is copied, so the bomb falls where the enemy stood and does not follow it.
    targetPosition_ = enemy->transform().position().xy();
    isTarget_ = true;
  }
}

void BallonAbility::Drop() {
  timeDetect_ = 0.0f;
  canDetect_ = false;
  isTarget_ = false;
  engine::GameObject* bomb = BulletBallon.get();
  if (bomb == nullptr) return;
  if (engine::GameObject* start = firePosition.get()) {
    bomb->transform().SetPosition(start->transform().position());
  }
  SetShown(BulletBallon, true);
  SetShown(explosionParticle, false);
  SetDrawn(bomoSprite, true);
  SetShown(fuseParticle, true);
  isFire_ = true;
  const engine::Vec3 from = bomb->transform().position();
  speedWithTime_ =
      engine::Distance(from, {targetPosition_.x, targetPosition_.y, 0.0f}) / kFallSeconds;
  engine::TweenManager& tweens = world().tweens();
  engine::Sequence fall = tweens.CreateSequence();
  fall.Append(tweens.Scale(bomb->transform(), {kSwellScale, kSwellScale, 1.0f}, kSwellSeconds));
  // The two scalings together last kFallSeconds, the same time speedWithTime_ is derived from, so
  // the sequence completes as the bomb arrives.
  fall.Append(tweens.Scale(bomb->transform(), {kLandingScale, kLandingScale, 1.0f},
                           kFallSeconds - kSwellSeconds));
  // The callback holds a handle, not a raw pointer, because the balloon may be destroyed before
  // the bomb lands.
  engine::Ref<BallonAbility> self(this);
  fall.OnComplete([self] {
    BallonAbility* balloon = self.get();
    if (balloon == nullptr) return;
    balloon->isFire_ = false;
    if (engine::GameObject* b = balloon->BulletBallon.get()) {
      b->transform().SetLocalScale(engine::Vec3::One());
    }
    // A balloon hidden while its bomb fell (its time ran out) neither blasts nor explodes.
    if (!balloon->gameObject().activeInHierarchy()) return;
    balloon->Blast();
    balloon->StartRoutine(balloon->Explosion());
  });
}

void BallonAbility::Blast() {
  OverlapEnemiesInCircle(areaDamage_, hits_);
  for (engine::Collider2D* collider : hits_) {
    if (auto* killable = collider->gameObject().GetComponentInParent<IKillable>()) {
      killable->TakeDamge(damage_);
    }
  }
}

engine::Routine BallonAbility::Explosion() {
  PlayExplosionSound();
  SetShown(explosionParticle, true);
  SetDrawn(bomoSprite, false);
  SetShown(fuseParticle, false);
  co_await engine::WaitSeconds(kExplosionSeconds);
  if (!BulletBallon) co_return;
  // The timer has kept running since the drop, so if fireRate_ has already passed, the next
  // physics step searches at once.
  canDetect_ = true;
  ResetBomb();
}

}  // namespace game
