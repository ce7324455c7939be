#include "game/battle/archer_tower.h"

#include "game/battle/archer_projectile.h"

namespace game {

void ArcherTower::Fire() {
  BaseEnemy* target = Target();
  // An enemy sent back to its path start is spared for a moment.
  if (target == nullptr || target->IsRestart()) return;
  if (auto* arrow = TakeProjectile<ArcherProjectile>(0)) {
    arrow->Init(target->gameObject(), Damage(), 0.0f);
  }
}

}  // namespace game
