/*
 * Runs the life of a placed ability and supplies what the kinds share: stored values, percentage
 * upgrades, a lifetime clock and enemy searches around the object. Init comes before the first
 * Active, because the duration that ends a use is set there. Active starts the clock, the fixed
 * step advances it and Deactive hides the object again. Stop clears isActive_ and time_ together,
 * so the same object can be placed again with the values Init left.
 */
#include "game/battle/base_ability.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/battle/base_enemy.h"
#include "game/data/app_data.h"
#include "game/services/audio_manager.h"

namespace game {

void BaseAbility::Init(AbilityType abilityType, float duration, float coolDown, float damage,
                       float slowPercent, float fireRate, float areaDamage) {
  abilityType_ = abilityType;
  duration_ = duration;
  coolDown_ = coolDown;
  damage_ = damage;
  slowPercent_ = slowPercent;
  fireRate_ = fireRate;
  areaDamage_ = areaDamage;
  // Stop is not virtual, so no kind's own Deactive runs during set-up.
  Stop();
  gameObject().SetActive(false);
  // Without a box collider the working area is zero by zero.
  const auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
  boxSize_ = box != nullptr ? box->size() : engine::Vec2{};
  // Runs after the plain values are stored, since each step raises what is already there; a second
  // Init starts from the record again.
  if (const AppData* data = AppData::Instance(world())) {
    ApplyUpgrades(data->userData().UpgradeAbilityDatas);
  }
}

// Steps of the same type compound: two damage steps of 10 percent turn 100 into 110 and then 121.
void BaseAbility::ApplyUpgrades(const std::vector<UpgradeAbilityData>& records) {
  for (const UpgradeAbilityData& record : records) {
    if (record.abilityType == abilityType_)
      SetUpgradeData(record.typeUpgrade, record.percent * 0.01f);
  }
}

void BaseAbility::SetUpgradeData(AbilityItemType upgradeType, float increase) {
  switch (upgradeType) {
    case AbilityItemType::Damage:
      damage_ += damage_ * increase;
      break;
    case AbilityItemType::Duration:
      duration_ += duration_ * increase;
      break;
    case AbilityItemType::CoolDown:
      // A step of 0.25 cuts 20 s to 15 s.
      coolDown_ -= coolDown_ * increase;
      break;
    case AbilityItemType::SlowPercent:
      slowPercent_ += slowPercent_ * increase;
      break;
    case AbilityItemType::AreaDamage:
      areaDamage_ += areaDamage_ * increase;
      break;
    case AbilityItemType::FireRate:
      fireRate_ = GetUpgradeFireRate(fireRate_, increase);
      break;
    case AbilityItemType::None:
      break;
  }
}

// An interval of 2 s with a step of 0.5 becomes 1 / (0.5 * 1.5), about 1.33 s.
float BaseAbility::GetUpgradeFireRate(float baseFireRate, float upgradePercent) {
  // fireRate is an interval: a step of p makes p more strikes per second, so the interval
  // divides by 1 + p.
  return 1.0f / ((1.0f / baseFireRate) * (upgradePercent + 1.0f));
}

// Placing an ability that is still running moves it and starts its time over.
void BaseAbility::Active(engine::Vec2 position) {
  transform().SetPosition({position.x, position.y, 0.0f});
  gameObject().SetActive(true);
  isActive_ = true;
  time_ = 0.0f;
}

void BaseAbility::Deactive() {
  Stop();
  gameObject().SetActive(false);
}

void BaseAbility::Stop() {
  isActive_ = false;
  time_ = 0.0f;
}

void BaseAbility::FixedUpdate() {
  if (!isActive_) return;
  time_ += StepSeconds();
  // After this call time_ is back at 0 and isActive_ is false, which a kind's own work later in
  // the same step will see.
  if (time_ >= duration_) Deactive();
}

float BaseAbility::StepSeconds() const {
  return world().time().fixedDeltaTime();
}

void BaseAbility::OverlapEnemiesInBox(engine::Vec2 size,
                                      std::vector<engine::Collider2D*>& hits) const {
  // Cleared before the lookup, so without a physics system the caller gets an empty list and not
  // the last search's hits.
  hits.clear();
  if (auto* physics = world().GetSystem<engine::Physics2D>()) {
    physics->OverlapBoxAll(transform().position().xy(), size, 0.0f, enemyLayer, hits);
  }
}

void BaseAbility::OverlapEnemiesInCircle(float radius,
                                         std::vector<engine::Collider2D*>& hits) const {
  hits.clear();
  if (auto* physics = world().GetSystem<engine::Physics2D>()) {
    physics->OverlapCircleAll(transform().position().xy(), radius, enemyLayer, hits);
  }
}

BaseEnemy* BaseAbility::GroundEnemy(const engine::Collider2D& collider) {
  // The collider may belong to a child of the enemy object, so the lookup goes up through the
  // parents.
  auto* enemy = collider.gameObject().GetComponentInParent<BaseEnemy>();
  return enemy != nullptr && enemy->GetMoveType() == MoveType::Ground ? enemy : nullptr;
}

void BaseAbility::PlayExplosionSound() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Explosion();
}

}  // namespace game
