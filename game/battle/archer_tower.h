#pragma once

#include "game/battle/base_tower.h"

namespace game {

// One homing arrow from the first muzzle at each shot.
class ArcherTower : public BaseTower {
 protected:
  void Fire() override;
};

}  // namespace game
