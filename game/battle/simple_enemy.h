#pragma once

#include "game/battle/base_enemy.h"

namespace game {

// Enemy kind of most enemies, on foot or on wings. Walks its path in every fixed step.
class SimpleEnemy : public BaseEnemy {
 protected:
  void FixedUpdate() override { Move(); }
};

}  // namespace game
