#pragma once

#include <string>

#include "game/data/config/enumerations.h"

namespace game {

// Names of the battle's object pools. The spawner finds a pool by the name of its scene object,
// so these strings are the contract between the scene and the code.
class GameData {
 public:
  // "<Type>-Enemy-Pool"; empty for None or a value outside the enumeration.
  static std::string EnemyTypeToName(EnemyType type);
  // "<Type>-Projectile-Pool"; empty for None or a value outside the enumeration.
  static std::string ProjectileTypeToName(ProjectileType type);
  static std::string GetAddCoinName();
};

}  // namespace game
