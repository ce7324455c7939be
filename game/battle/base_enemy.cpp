/*
 * Carries one pooled enemy from spawn to its return to the pool: walking, damage, slows,
 * shrinking, being sent or pushed back, and death or arrival at the gate. Init has to run for
 * every reuse, because it wipes what the last life left behind. Each Move then takes one fixed
 * step towards the path point at indexOfPath_. The flag isDead_ is shared by all of this: it holds
 * off Move, Die, ReStart and Revive, and a push back borrows it while its tween runs.
 */
#include "game/battle/base_enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_motion.h"
#include "game/battle/path_manager.h"
#include "game/battle/plain_pose.h"
#include "game/battle/poolable_object.h"

namespace game {

namespace {
// Lives as long as the program, so PathOf can return it by reference when there is no battle or
// path manager.
const std::vector<engine::Vec2> kNoPath;

const std::vector<engine::Vec2>& PathOf(const engine::World& world, int pathNumber) {
  BattleContext* battle = BattleContext::Instance(world);
  if (battle == nullptr || !battle->pathManager) return kNoPath;
  return battle->pathManager->GetPaths(pathNumber);
}

// The angle is counterclockwise from the x axis, between -180 and 180: (0, 1) gives 90.
float Degrees(engine::Vec2 v) {
  return std::atan2(v.y, v.x) / engine::kDegreesToRadians;
}
}  // namespace

float BaseEnemy::Speed() const {
  return enemy_motion::EffectiveSpeed(speed_, slowPercent_, shirinkPercent_);
}

void BaseEnemy::Spawn(engine::Vec3 position, const EnemyData& data, int pathNumber) {
  // The position comes first, because Init turns the enemy from where it stands towards the second
  // path point.
  transform().SetPosition(position);
  Init(data, pathNumber);
}

void BaseEnemy::Init(const EnemyData& data, int pathNumber) {
  health_ = data.maxHealth;
  speed_ = data.speed;
  damage_ = data.damage;
  reward_ = data.reward;
  isDead_ = false;
  isRestart_ = false;
  pathNumber_ = pathNumber;
  indexOfPath_ = 0;
  if (HealthBar* bar = healthBar.get()) bar->Init(health_);
  slowDuration_ = 0.0f;
  slowPercent_ = 0.0f;
  BattleContext* battle = BattleContext::Instance(world());
  pathManager_ = battle != nullptr ? battle->pathManager : engine::Ref<PathManager>();
  const auto& points = PathOf(world(), pathNumber_);
  // A path with fewer than two points gives no direction, and the rotation stays as it was.
  if (points.size() >= 2) {
    transform().SetRotation(Degrees(points[1] - transform().position().xy()));
  }
  transform().SetLocalScale(engine::Vec3::One());
  // The fresh record's point of -1 matches no path index, so the first Move works out its heading
  // anew.
  walk_ = {};
  isShirink_ = false;
  // The zero multiplier is not applied to damage: TakeDamge reads it only while isShirink_ is set.
  shirinkDamageMultiplier_ = 0.0f;
  shirinkPercent_ = 0.0f;
  SetSlowDisplay(false);
}

void BaseEnemy::Move() {
  if (isDead_) return;
  const float step = world().time().fixedDeltaTime();
  // The slow runs down only here, so its time stands still while isDead_ holds Move off, as during
  // a push back.
  if (slowPercent_ != 0.0f) {
    slowDuration_ -= step;
    if (slowDuration_ <= 0.0f) {
      slowPercent_ = 0.0f;
      SetSlowDisplay(false);
    }
  }
  const PathManager* pathManager = pathManager_.get();
  const auto& points = pathManager != nullptr ? pathManager->GetPaths(pathNumber_) : kNoPath;
  if (points.empty()) return;
  // The index is fitted to the path before it is used, so it cannot read past the end of a shorter
  // one.
  indexOfPath_ = std::clamp(indexOfPath_, 0, static_cast<int>(points.size()) - 1);
  const int point = indexOfPath_;
  const engine::Vec2 target = points[static_cast<std::size_t>(point)];
  PlainPose pose(transform());
  // Read once: under turned or moved ancestors each read multiplies out their matrices.
  const engine::Vec3 here = pose.position();
  const engine::Vec2 position = here.xy();
  const float distance = engine::Distance(position, target);
  if (distance < kReachDistance) {
    // The last point is the gate. While SetDamage returns false the enemy keeps its place and
    // index, so the next step arrives here and asks again.
    if (indexOfPath_ == static_cast<int>(points.size()) - 1) {
      BattleContext* battle = BattleContext::Instance(world());
      // The gate fell and the revive popup holds play: stay here until it decides.
      if (battle != nullptr && !battle->SetDamage(damage_)) return;
      BackToPool();
      if (battle != nullptr && battle->enemyManager) battle->enemyManager->RemoveEnemy(*this);
      return;
    }
    // The rest of this step still heads for the point just reached.
    ++indexOfPath_;
  }
  // A walk heads straight for its point, so the way to it stays the same from step to step:
  // it is worked out again only for a new point or once something else moved the enemy (or
  // its parent).
  if (point != walk_.point || !(here == walk_.position)) {
    walk_.point = point;
    walk_.heading = Degrees(target - position);
    walk_.settled = false;
  }
  const engine::Vec2 moved = enemy_motion::StepTowards(position, target, Speed() * step, distance);
  // Remembered exactly as written, so that a different position at the next step means something
  // else moved the enemy.
  walk_.position = {moved.x, moved.y, here.z};
  pose.SetPosition(walk_.position);
  // A rotation other than the one written last means something else turned the enemy, so turning
  // starts again.
  if (walk_.settled && pose.rotation() != walk_.rotation) walk_.settled = false;
  // Standing exactly on the target leaves no direction to face, so the rotation is left alone.
  if (!walk_.settled && (target - position).SquaredLength() > 0.0f) {
    const float current = pose.rotation();
    // With a step of 0.02 s the fraction is 5 * 0.02 = 0.1: an enemy 90 degrees off turns 9
    // degrees, then 8.1, ever more slowly.
    walk_.rotation = enemy_motion::TurnTowards(current, walk_.heading, kTurnRate * step);
    pose.SetRotation(walk_.rotation);
    // Turned as far as floats go: every further turn would leave it where it is.
    walk_.settled = walk_.rotation == current;
  }
}

void BaseEnemy::TakeDamge(float damage) {
  if (isShirink_) damage *= shirinkDamageMultiplier_;
  health_ -= damage;
  if (HealthBar* bar = healthBar.get()) bar->SetHealth(health_);
  // A dying enemy can still be hit; the check in Die keeps the reward and the kill to a single
  // count.
  if (health_ <= 0.0f) Die();
}

// The reward and the kill count at once, while the enemy itself leaves the field only when
// DieRoutine has waited out kDeathSeconds.
void BaseEnemy::Die() {
  if (isDead_) return;
  isDead_ = true;
  BattleContext* battle = BattleContext::Instance(world());
  if (battle != nullptr) battle->AddCoin(reward_);
  engine::SpriteRenderer* shown = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
  // Noted before the sinking tween changes it, so that DieRoutine can give the sprite its own size
  // back for the next use.
  const engine::Vec3 scale =
      shown != nullptr ? shown->transform().localScale() : engine::Vec3::One();
  const engine::Vec3 at = shown != nullptr ? shown->transform().position() : transform().position();
  if (battle != nullptr) {
    battle->SpawnAddCoin(reward_, at);
    battle->CountKill(enemyType);
  }
  // There is no animator: the sprite sinks into the ground while the enemy dies.
  if (shown != nullptr) world().tweens().Scale(shown->transform(), scale * 0.3f, kDeathSeconds);
  StartRoutine(DieRoutine(shown, scale));
}

engine::Routine BaseEnemy::DieRoutine(engine::Ref<engine::SpriteRenderer> shown,
                                      engine::Vec3 scale) {
  // The sprite may be gone after this wait, which is why it is held as a Ref and looked up again
  // below.
  co_await engine::WaitSeconds(kDeathSeconds);
  BattleContext* battle = BattleContext::Instance(world());
  if (battle == nullptr) co_return;
  if (isShirink_) {
    // Clearing the flag also makes a shrink stage that completes later reset the scale and stop.
    isShirink_ = false;
    transform().SetLocalScale(engine::Vec3::One());
  }
  if (battle->enemyManager) battle->enemyManager->RemoveEnemy(*this);
  BackToPool();
  // Restored only after the enemy has gone back to its pool, so the sprite does not jump to full
  // size on the field.
  if (engine::SpriteRenderer* renderer = shown.get()) renderer->transform().SetLocalScale(scale);
}

void BaseEnemy::SlowEffect(float slowPercent, float duration) {
  // The newest slow replaces the one before, even if it is weaker or shorter; the two do not add
  // up.
  slowDuration_ = duration;
  slowPercent_ = std::clamp(slowPercent, 0.0f, enemy_motion::kMaximumSlowPercent);
  SetSlowDisplay(true);
}

void BaseEnemy::SetSlowDisplay(bool on) {
  if (engine::SpriteRenderer* renderer = sprite.get()) {
    renderer->material().SetFloat(kFreezeProperty, on ? kFreezeAmount : 0.0f);
  }
}

// Only the place on the path is reset: health, slow and shrink carry on. Without a path manager
// the enemy keeps its x and y and just heads for the first point again.
void BaseEnemy::ReStart() {
  if (isDead_) return;
  BattleContext* battle = BattleContext::Instance(world());
  const engine::Vec2 start = battle != nullptr && battle->pathManager
                                 ? battle->pathManager->GetStartPosition(pathNumber_)
                                 : transform().position().xy();
  transform().SetPosition({start.x, start.y, 0.0f});
  // The enemy jumped here instead of walking, so the registry has to be told.
  if (battle != nullptr && battle->enemyManager) battle->enemyManager->EnemyMoved();
  indexOfPath_ = 0;
  StartRoutine(RestartRoutine());
}

engine::Routine BaseEnemy::RestartRoutine() {
  isRestart_ = true;
  co_await engine::WaitSeconds(kRestartSeconds);
  isRestart_ = false;
}

void BaseEnemy::Revive() {
  // A dying enemy stays dying; one already being pushed back is left to finish.
  if (isDead_) return;
  const auto& points = PathOf(world(), pathNumber_);
  // An enemy still heading for the first point has no path behind it to be pushed along.
  if (points.size() < 2 || indexOfPath_ == 0) return;
  // Earlier tweens on this object end first, so that none competes with the push back.
  world().tweens().Kill(gameObject());
  const enemy_motion::PushBack back =
      enemy_motion::WalkBack(points, transform().position().xy(), indexOfPath_, kReviveDistance);
  // Set for the length of the tween so that Move does not walk against it. Die is not called, so
  // no reward is paid.
  isDead_ = true;
  indexOfPath_ = back.index;
  engine::Ref<BaseEnemy> self(this);
  world()
      .tweens()
      .Move(transform(), {back.position.x, back.position.y, transform().position().z},
            kReviveSeconds)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self] {
        // The enemy may have been destroyed before the tween ends; the Ref then yields null.
        BaseEnemy* enemy = self.get();
        if (enemy == nullptr) return;
        enemy->isDead_ = false;
        // Back on the field somewhere the registry's grid did not see it walk to.
        BattleContext* battle = BattleContext::Instance(enemy->world());
        if (battle != nullptr && battle->enemyManager) battle->enemyManager->EnemyMoved();
      });
}

void BaseEnemy::SetShirink(float damagePercent, float shrinkPercent) {
  isShirink_ = true;
  // A damagePercent of 20 gives 1 / (1 - 0.2) = 1.25 times the damage. It has to stay below 100,
  // where the divisor reaches zero.
  shirinkDamageMultiplier_ = 1.0f / (1.0f - damagePercent / 100.0f);
  shirinkPercent_ = shrinkPercent;
  // A shrinkPercent of 30 gives a scale of 0.7; the same percentage also feeds into Speed.
  ShrinkStage(0, 1.0f - shrinkPercent / 100.0f);
}

void BaseEnemy::ShrinkStage(int stage, float scale) {
  // Shrink, swell back, shrink again: the player sees the effect land.
  static constexpr float kStageSeconds[] = {0.5f, 0.3f, 0.3f};
  if (stage >= 3) return;
  // For a scale of 0.7 the targets are 0.7, 1.0 and 0.7 again, 1.1 s in all, in real time because
  // the tweens are unscaled.
  const float target = stage == 1 ? 1.0f : scale;
  engine::Ref<BaseEnemy> self(this);
  world()
      .tweens()
      .Scale(transform(), {target, target, 1.0f}, kStageSeconds[stage])
      .SetUnscaled()
      .OnComplete([self, stage, scale] {
        BaseEnemy* enemy = self.get();
        if (enemy == nullptr) return;
        // Death or the end of the shrink during a stage breaks the chain and restores full size.
        if (enemy->isDead_ || !enemy->isShirink_) {
          enemy->transform().SetLocalScale(engine::Vec3::One());
          return;
        }
        enemy->ShrinkStage(stage + 1, scale);
      });
}

void BaseEnemy::DeactiveShirink() {
  // With the flag down, a stage still in flight stops when it completes and does not start the
  // next one.
  isShirink_ = false;
  shirinkDamageMultiplier_ = 0.0f;
  shirinkPercent_ = 0.0f;
  world().tweens().Scale(transform(), engine::Vec3::One(), 0.25f).SetUnscaled();
}

// Unlike Die this pays no reward, counts no kill and plays no death.
void BaseEnemy::RemoveEnemy() {
  isDead_ = true;
  BackToPool();
}

void BaseEnemy::BackToPool() {
  if (auto* poolable = gameObject().GetComponent<PoolableObject>()) {
    poolable->BackToPool();
  } else {
    // An enemy without a PoolableObject is just hidden.
    gameObject().SetActive(false);
  }
}

}  // namespace game
