/*
 * Runs one placed stick from fuse to explosion. Active numbers the use and shows the stick;
 * Deactive deals the damage at once, then starts Explode, which only handles the sound, the
 * visuals and the final hiding. The damage therefore does not depend on the explosion's wait
 * finishing.
 */
#include "game/battle/dinamit_ability.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/battle/base_enemy.h"
#include "game/data/shared/global_cancellation_manager.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void DinamitAbility::Init(AbilityType abilityType, float duration, float coolDown, float damage,
                          float slowPercent, float fireRate, float areaDamage) {
  BaseAbility::Init(abilityType, duration, coolDown, damage, slowPercent, fireRate, areaDamage);
  if (engine::GameObject* blast = explosion.get()) {
    blast->SetActive(false);
    // The same areaDamage_ is the radius of the damage circle in Deactive, so a larger blast also
    // looks larger.
    blast->transform().SetLocalScale({areaDamage_, areaDamage_, areaDamage_});
  }
}

void DinamitAbility::Active(engine::Vec2 position) {
  BaseAbility::Active(position);
  ++use_;
  ShowStick(true);
}

void DinamitAbility::ShowStick(bool stick) {
  SetShown(explosion, !stick);
  SetShown(fuse, stick);
  if (engine::SpriteRenderer* image = dinamitImage.get()) image->SetEnabled(stick);
}

void DinamitAbility::Deactive() {
  Stop();
  OverlapEnemiesInCircle(areaDamage_, hits_);
  for (engine::Collider2D* collider : hits_) {
    if (BaseEnemy* enemy = GroundEnemy(*collider)) enemy->TakeDamge(damage_);
  }
  world().StartTask(*this, Explode(use_, GlobalCancellationManager::SharedToken()));
}

engine::Routine DinamitAbility::Explode(std::uint64_t use, engine::CancellationToken token) {
  PlayExplosionSound();
  ShowStick(false);
  co_await engine::WaitSeconds(kExplosionSeconds, token);
  // If use 4 is still exploding when the stick is placed again, use_ becomes 5; the old routine
  // wakes with its own copy, 4, and leaves the new stick alone.
  if (use != use_) co_return;
  ShowStick(true);
  gameObject().SetActive(false);
}

}  // namespace game
