#pragma once

#include "engine/core/math.h"
#include "game/battle/base_tower.h"

namespace game {

// One rolling ball from the first muzzle at each shot.
class BowlingTower : public BaseTower {
 public:
  // Template data: the road search's facing (read by nothing else in the battle).
  engine::Vec2 detectDirection;
  engine::Vec2 DetectDirectiom() const { return detectDirection; }

 protected:
  void Fire() override;
};

}  // namespace game
