/*
 * Runs a tower's fixed step: two timers advance, a new search runs when it is due or the target is
 * gone, then the tower fires and turns its weapon. Init and SetLevel store the statistics
 * unboosted and the getters apply the boost factors, so a level change during a boost needs no
 * recalculation. The current level index decides which visual, muzzles and renderers are in use,
 * so the renderer list is collected again after it changes.
 */
#include "game/battle/base_tower.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween_manager.h"
#include "game/battle/battle_context.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/plain_pose.h"
#include "game/battle/poolable_object.h"
#include "game/battle/spawn_manger.h"
#include "game/data/app_data.h"

namespace game {

namespace {

// Signed turn along the shorter arc. The remainder lies between -360 and 360, so one correction is
// enough: from 350 to 10 the difference of -340 becomes 20.
float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

bool OnField(const BaseEnemy& enemy) {
  return !enemy.IsDead() && enemy.gameObject().activeInHierarchy();
}

}  // namespace

BaseEnemy* BaseTower::Target() const {
  BaseEnemy* enemy = nearestEnemy_.get();
  // A pooled enemy is inactive: it is lost at once, before the object is handed out again.
  return enemy != nullptr && OnField(*enemy) ? enemy : nullptr;
}

SingleWeaponLevel* BaseTower::CurrentLevel() const {
  if (currentIndexLevel_ < 0 || static_cast<std::size_t>(currentIndexLevel_) >= levels.size()) {
    return nullptr;
  }
  return levels[static_cast<std::size_t>(currentIndexLevel_)].get();
}

void BaseTower::FixedUpdate() {
  if (!isActive_) return;
  const float step = world().time().fixedDeltaTime();
  timeCheckNearestEnemy_ += step;
  // This counts without a target too, so a tower that has waited out its interval shoots in the
  // same step in which it finds an enemy.
  timeFireRate_ += step;
  if (timeCheckNearestEnemy_ >= kRetargetSeconds || Target() == nullptr) FindNearestEnemy();
  if (Target() == nullptr) {
    nearestEnemy_ = nullptr;
    OnTargetLost();
    return;
  }
  Attack();
  // The shot may have killed the target; the weapon still finishes its turn towards it.
  if (BaseEnemy* target = nearestEnemy_.get(); rotatable && target != nullptr) Turn(*target, step);
}

void BaseTower::OnDestroy() {
  // The pulse loops endlessly and does not complete by itself, so it is ended with the tower whose
  // scale and colours it drives.
  boostSequence_.Kill();
}

void BaseTower::Attack() {
  if (timeFireRate_ >= FireRate()) {
    // Starting again from zero drops the overshoot, so shots fall on whole steps: with steps of
    // 0.02 s and an interval of 0.05 s the shot comes on the third step, at 0.06 s.
    timeFireRate_ = 0.0f;
    Fire();
  }
}

// Picks, among enemies on the field with a fitting move type and within range, the one with the
// least path left to the end. The old target is dropped first, so a battle without its managers
// leaves none.
void BaseTower::FindNearestEnemy() {
  nearestEnemy_ = nullptr;
  timeCheckNearestEnemy_ = 0.0f;
  BattleContext* battle = BattleContext::Instance(world());
  if (battle == nullptr || !battle->enemyManager || !battle->pathManager) return;
  const PathManager& paths = *battle->pathManager;
  const engine::Vec2 origin = transform().position().xy();
  const float rangeSquared = range_ * range_;
  // The registry's grid gives the enemies near the tower in no set order; the place in the
  // registry breaks ties, so the result is that of a walk of the registry in order.
  BaseEnemy* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  std::uint32_t nearestOrder = std::numeric_limits<std::uint32_t>::max();
  // A range that is not a number admits everyone, as its comparisons fail.
  const float reach =
      std::isnan(range_) ? std::numeric_limits<float>::infinity() : std::abs(range_);
  battle->enemyManager->ForEachNear(origin, reach, [&](BaseEnemy& enemy, std::uint32_t order) {
    if (!OnField(enemy)) return;
    if (targetType != MoveType::Gournd_Air && targetType != enemy.GetMoveType()) return;
    const engine::Vec2 at = PlainPose::PositionOf(enemy.transform()).xy();
    if ((at - origin).SquaredLength() > rangeSquared) return;
    // The path distance is asked only for enemies already in range.
    const float distance = paths.GetDistanceToEnd(enemy.PathNumber(), at, enemy.IndexOfPath());
    if (distance < nearestDistance || (distance == nearestDistance && order < nearestOrder)) {
      nearestDistance = distance;
      nearestOrder = order;
      nearest = &enemy;
    }
  });
  nearestEnemy_ = nearest;
}

void BaseTower::Turn(const BaseEnemy& target, float step) {
  engine::GameObject* weapon = currentWeaponLevel_.get();
  if (weapon == nullptr) return;
  engine::Transform& turning = weapon->transform();
  const engine::Vec3 to = target.transform().position() - turning.position();
  // With the default offset of -90, a target straight above gives 90 - 90 = 0, so an unrotated
  // weapon is taken to point up.
  const float wanted = std::atan2(to.y, to.x) / engine::kDegreesToRadians + rotationOffset;
  const float current = turning.rotation();
  // A rotation about z interpolated along the shorter arc, as a quaternion slerp does.
  const float t = std::min(1.0f, step * rotationSpeed);
  // Each step covers a fraction of what is left, so the turn slows as it closes in: speed 5 and a
  // step of 0.02 s give t = 0.1, and a gap of 90 degrees shrinks by 9. The cap at 1 prevents
  // overshoot.
  turning.SetRotation(current + DeltaAngle(current, wanted) * t);
}

void BaseTower::ApplyStats(const TowerStats& stats) {
  damage_ = stats.damage;
  fireRate_ = stats.fireRate;
  range_ = stats.range;
  slowPercent_ = stats.slowPercent;
  areaDamage_ = stats.areaDamage;
  duration_ = stats.duration;
  countAttack_ = stats.countAttack;
  if (engine::GameObject* circle = radiusRange.get()) {
    circle->transform().SetLocalScale({range_, range_, 1.0f});
  }
}

void BaseTower::Init(const TowerStats& stats) {
  // The index is set first because CurrentLevel and CollectRenderers read it. Old boost factors
  // may stay in their fields, as the getters ignore them while boost_ is false.
  currentIndexLevel_ = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (SingleWeaponLevel* level = levels[i].get()) level->gameObject().SetActive(i == 0);
  }
  SingleWeaponLevel* first = CurrentLevel();
  currentWeaponLevel_ = first != nullptr ? first->weapon : engine::Ref<engine::GameObject>();
  projectileType_ = first != nullptr ? first->projectileType : ProjectileType::None;
  isActive_ = true;
  boost_ = false;
  ApplyStats(stats);
  timeCheckNearestEnemy_ = 0.0f;
  CollectRenderers();
}

void BaseTower::SpawnTower(const TowerStats& stats) {
  Init(stats);
  const engine::Vec3 rest = transform().position();
  restPosition_ = rest;
  transform().SetPosition(rest + engine::Vec3{0.0f, kSpawnRise, 0.0f});
  transform().SetLocalScale(engine::Vec3::One() * kSpawnScale);
  engine::TweenManager& tweens = world().tweens();
  // The tower may be destroyed during the drop, so the callback holds a reference it can check
  // instead of `this`.
  const engine::Ref<BaseTower> self(this);
  tweens.Move(transform(), rest, kSpawnSeconds).SetUnscaled().OnComplete([self] {
    BaseTower* tower = self.get();
    if (tower == nullptr || !tower->isActive_) return;
    if (engine::GameObject* effect = tower->particleSpawn.get()) effect->SetActive(true);
  });
  tweens.Scale(transform(), engine::Vec3::One(), kSpawnSeconds).SetUnscaled();
  StartRoutine(HideBuildEffect());
}

engine::Routine BaseTower::HideBuildEffect() {
  // The wait starts with the drop, not with the effect: switched on after 0.3 s, the effect has
  // about 0.7 s left at normal speed.
  co_await engine::WaitSeconds(kBuildEffectSeconds);
  if (engine::GameObject* effect = particleSpawn.get()) effect->SetActive(false);
}

void BaseTower::SetLevel(int levelIndex) {
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levels.size() ||
      !levels[static_cast<std::size_t>(levelIndex)]) {
    engine::Log::Warning("tower {} has no level {}", gameObject().name(), levelIndex);
    return;
  }
  // Hiding must come before the index changes, since CurrentLevel follows it, and collecting
  // renderers must come after. A running pulse still drives the old level's renderers, so it is
  // started anew for the new ones.
  if (SingleWeaponLevel* current = CurrentLevel()) current->Hide();
  currentIndexLevel_ = levelIndex;
  SingleWeaponLevel& next = *levels[static_cast<std::size_t>(levelIndex)];
  next.Show();
  currentWeaponLevel_ = next.weapon;
  CollectRenderers();
  if (boost_) StartBoostPulse();
  const AppData* data = AppData::Instance(world());
  const TowerData* tower = data != nullptr ? data->GetTowerData(towerType) : nullptr;
  if (tower == nullptr) {
    engine::Log::Warning("no tower record for {}: level {} keeps its statistics",
                         gameObject().name(), levelIndex);
    return;
  }
  ApplyStats(StatsForLevel(*tower, levelIndex, data->userData().UpgradeDatas));
}

void BaseTower::LevelUp() {
  const int before = currentIndexLevel_;
  SetLevel(currentIndexLevel_ + 1);
  // An unchanged index means SetLevel refused: with three levels, going up from index 2 asks for
  // 3, and nothing is recorded as used.
  if (currentIndexLevel_ == before) return;
  if (AppData* data = AppData::Instance(world())) data->UseTower(towerType, currentIndexLevel_);
}

void BaseTower::SetActive(bool active) {
  // The flag also stops a drop still under way from switching the build effect on when it ends.
  isActive_ = active;
  if (!active) {
    if (engine::GameObject* effect = particleSpawn.get()) effect->SetActive(false);
  }
}

void BaseTower::ShowRange(bool show) {
  if (engine::GameObject* circle = radiusRange.get()) circle->SetActive(show);
}

void BaseTower::SetPreview() {
  if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
  for (const engine::Ref<SingleWeaponLevel>& level : levels) {
    if (!level) continue;
    for (auto* renderer :
         level->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      renderer->SetSortingOrder(renderer->sortingOrder() + kPreviewSortingRaise);
    }
  }
}

void BaseTower::SetBoost(float fireRatePercent, float damagePercent) {
  boost_ = true;
  // A cut of 20 percent leaves 0.8 and gives a factor of 1.25; FireRate() divides by it, so an
  // interval of 1 s becomes 0.8 s. At 100 percent or more nothing remains to divide by, and the
  // factor is 1.
  const float remaining = 1.0f - fireRatePercent * 0.01f;
  boostFireRate_ = remaining > 0.0f ? 1.0f / remaining : 1.0f;
  boostDamage_ = boostSlow_ = 1.0f + damagePercent * 0.01f;
  StartBoostPulse();
}

void BaseTower::SetDeactiveBoost() {
  boost_ = false;
  boostFireRate_ = boostDamage_ = boostSlow_ = 1.0f;
  // The pulse must end before colours and scale are reset, or its next update would overwrite
  // them.
  boostSequence_.Kill();
  for (const auto& handle : spriteRenderers_) {
    if (engine::SpriteRenderer* renderer = handle.get()) renderer->SetColor(engine::Color::White());
  }
  transform().SetLocalScale(engine::Vec3::One());
}

void BaseTower::StartBoostPulse() {
  // Repeated boosts and level changes both come through here; a second endless pulse on the same
  // scale would fight the first.
  boostSequence_.Kill();
  engine::TweenManager& tweens = world().tweens();
  engine::Sequence sequence = tweens.CreateSequence();
  for (const auto& handle : spriteRenderers_) {
    engine::SpriteRenderer* renderer = handle.get();
    if (renderer == nullptr) continue;
    sequence.Join(tweens.To<engine::Color>(
        engine::Ref<engine::Object>(renderer), [handle] { return handle->color(); },
        [handle](engine::Color c) {
          if (engine::SpriteRenderer* r = handle.get()) r->SetColor(c);
        },
        kBoostTint, kBoostPulseSeconds));
  }
  sequence.Join(tweens.Scale(transform(), engine::Vec3::One() * kBoostScale, kBoostPulseSeconds));
  sequence.SetLoops(-1, engine::LoopType::Yoyo);
  boostSequence_ = sequence;
}

void BaseTower::CollectRenderers() {
  spriteRenderers_.clear();
  SingleWeaponLevel* level = CurrentLevel();
  if (level == nullptr) return;
  for (auto* renderer : level->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    spriteRenderers_.emplace_back(renderer);
  }
}

engine::Vec3 BaseTower::FirePoint(std::size_t index) const {
  if (SingleWeaponLevel* level = CurrentLevel();
      level != nullptr && index < level->firePosition.size()) {
    if (engine::GameObject* point = level->firePosition[index].get()) {
      return point->transform().position();
    }
  }
  return transform().position();
}

engine::GameObject* BaseTower::TakeProjectileObject(std::size_t index) {
  BattleContext* battle = BattleContext::Instance(world());
  if (battle == nullptr || !battle->spawnManager) return nullptr;
  auto* poolable = battle->spawnManager->SpawnProjectile<PoolableObject>(projectileType_);
  if (poolable == nullptr) return nullptr;
  engine::GameObject& object = poolable->gameObject();
  object.transform().SetPosition(FirePoint(index));
  return &object;
}

}  // namespace game
