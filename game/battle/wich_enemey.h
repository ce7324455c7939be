#pragma once

#include "game/battle/base_enemy.h"

namespace game {

// Enemy kind of the witch, which also carries a WichParticle effect. Walks its path in every fixed
// step.
class WichEnemey : public BaseEnemy {
 protected:
  void FixedUpdate() override { Move(); }
};

}  // namespace game
