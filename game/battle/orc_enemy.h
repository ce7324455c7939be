#pragma once

#include "game/battle/base_enemy.h"

namespace game {

// Enemy kind of the orc: a ground walker. Walks its path in every fixed step.
class OrcEnemy : public BaseEnemy {
 protected:
  void FixedUpdate() override { Move(); }
};

}  // namespace game
