#pragma once

#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

struct EnemyData {
  TextKey name;
  EnemyType enemyType = EnemyType::None;
  // Damage to the gate when the enemy reaches the end of its path.
  int damage = 0;
  float maxHealth = 0.0f;
  // World units per second.
  float speed = 0.0f;
  // Battle coins for a kill (skulls in a dungeon).
  int reward = 0;

  bool operator==(const EnemyData&) const = default;
};

// Look-ups take the first entry of the wanted kind.
struct EnemyResources {
  std::vector<EnemyData> enemies;

  bool operator==(const EnemyResources&) const = default;
};

}  // namespace game
