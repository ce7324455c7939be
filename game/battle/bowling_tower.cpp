/*
 * Gives a pooled ball its duration and hit count before Init sets it rolling at the current
 * target.
 */
#include "game/battle/bowling_tower.h"

#include "game/battle/bowling_projectile.h"

namespace game {

void BowlingTower::Fire() {
  BaseEnemy* target = Target();
  if (target == nullptr) return;
  if (auto* ball = TakeProjectile<BowlingProjectile>(0)) {
    ball->SetBowlingData(duration(), countAttack());
    ball->Init(target->gameObject(), Damage(), AreaDamage());
  }
}

}  // namespace game
