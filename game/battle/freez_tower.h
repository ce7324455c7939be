#pragma once

#include "game/battle/base_tower.h"

namespace game {

// One ice shot from the first muzzle at each shot; the tower never turns.
class FreezTower : public BaseTower {
 public:
  void Init(const TowerStats& stats) override;

 protected:
  void Fire() override;
};

}  // namespace game
