/*
 * Passes the target and this tower's figures to one shot, which does the damage and slowing
 * itself.
 */
#include "game/battle/freez_tower.h"

#include "game/battle/freez_projectile.h"

namespace game {

void FreezTower::Init(const TowerStats& stats) {
  BaseTower::Init(stats);
  rotatable = false;
}

void FreezTower::Fire() {
  BaseEnemy* target = Target();
  if (target == nullptr) return;
  // A null shot skips this attack.
  if (auto* shot = TakeProjectile<FreezProjectile>(0)) {
    shot->Init(target->gameObject(), Damage(), SlowPercent(), duration(), AreaDamage());
  }
}

}  // namespace game
