/*
 * Fires a volley in stages driven by tweens. Fire stores the target and its position and squashes
 * the barrel; when that tween completes, AfterSquash launches the balls, stretches the barrel and
 * starts the routine that hides the muzzle flashes. The stages share the volley fields, so at most
 * one volley waits at a time. Without a weapon object the balls leave at once.
 */
#include "game/battle/canon_tower.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/battle/bullet_canon.h"

namespace game {

void CanonTower::Fire() {
  BaseEnemy* target = Target();
  if (target == nullptr) return;
  // A shot that comes before the last one's squash has ended (a short, boosted interval)
  // first sends the volley already begun, which killing the tweens would otherwise drop.
  if (volleyPending_) LaunchVolley();
  volleyTarget_ = target->gameObject();
  volleyPoint_ = target->transform().position();
  volleyPending_ = true;
  engine::GameObject* weapon = currentWeaponLevel();
  if (weapon == nullptr) {
    LaunchVolley();
    return;
  }
  engine::TweenManager& tweens = world().tweens();
  // Ends a stretch or settle still running too, so the new squash does not compete with it for the
  // same scale.
  tweens.Kill(*weapon);
  // The squash completes after Fire has returned, so the callback holds a handle and does nothing
  // if the tower is gone by then.
  const engine::Ref<CanonTower> self(this);
  tweens.Scale(weapon->transform(), {1.0f, kSquashY, 1.0f}, kRecoilSeconds).OnComplete([self] {
    if (CanonTower* tower = self.get()) tower->AfterSquash();
  });
}

void CanonTower::AfterSquash() {
  LaunchVolley();
  if (engine::GameObject* weapon = currentWeaponLevel()) {
    // The settling tween acts on the object that was stretched, even if the current weapon level
    // has changed meanwhile.
    const engine::Ref<engine::GameObject> barrel(weapon);
    engine::TweenManager& tweens = world().tweens();
    tweens.Scale(weapon->transform(), {1.0f, kStretchY, 1.0f}, kRecoilSeconds)
        .OnComplete([barrel, &tweens] {
          if (engine::GameObject* b = barrel.get()) {
            tweens.Scale(b->transform(), engine::Vec3::One(), kRecoilSeconds);
          }
        });
  }
  StartRoutine(HideVfx());
}

void CanonTower::LaunchVolley() {
  // Cleared before the level check, so a volley that finds no level is dropped and not sent by the
  // next Fire.
  volleyPending_ = false;
  SingleWeaponLevel* level = CurrentLevel();
  if (level == nullptr) return;
  for (std::size_t i = 0; i < level->firePosition.size(); ++i) {
    // The muzzles set the number of balls and flashes are optional: with three muzzles and two
    // flashes, the third ball leaves without one.
    if (i < level->vfx.size()) {
      if (engine::GameObject* flash = level->vfx[i].get()) flash->SetActive(true);
    }
    if (auto* ball = TakeProjectile<BulletCanon>(i)) {
      ball->SetTargetPositioh(volleyPoint_);
      ball->Init(volleyTarget_, Damage(), AreaDamage());
    }
  }
}

engine::Routine CanonTower::HideVfx() {
  co_await engine::WaitSeconds(kMuzzleFlashSeconds);
  if (SingleWeaponLevel* level = CurrentLevel()) {
    for (const auto& flash : level->vfx) {
      if (engine::GameObject* f = flash.get()) f->SetActive(false);
    }
  }
}

}  // namespace game
