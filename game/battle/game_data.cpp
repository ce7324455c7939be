/*
 * Turns enemy and projectile kinds into fixed pool names through stateless switches; the
 * added-coin pool has one constant name.
 */
#include "game/battle/game_data.h"

namespace game {

std::string GameData::EnemyTypeToName(EnemyType type) {
  switch (type) {
    case EnemyType::Orc:
      return "Orc-Enemy-Pool";
    // The spelling is part of the name: changed here alone, it would no longer match the scene
    // object.
    case EnemyType::Wich:
      return "Wich-Enemy-Pool";
    case EnemyType::Bat:
      return "Bat-Enemy-Pool";
    case EnemyType::Bat2:
      return "Bat2-Enemy-Pool";
    case EnemyType::Dragon:
      return "Dragon-Enemy-Pool";
    case EnemyType::Vulture:
      return "Vulture-Enemy-Pool";
    case EnemyType::Gublin:
      return "Gublin-Enemy-Pool";
    case EnemyType::Wolf:
      return "Wolf-Enemy-Pool";
    case EnemyType::Chariot:
      return "Chariot-Enemy-Pool";
    case EnemyType::Monster1:
      return "Monster1-Enemy-Pool";
    case EnemyType::Monster2:
      return "Monster2-Enemy-Pool";
    case EnemyType::Mamut:
      return "Mamut-Enemy-Pool";
    // Listed in place of a default label, so compilers that check enum switches can warn when a
    // new kind has no name.
    case EnemyType::None:
      break;
  }
  return {};
}

std::string GameData::ProjectileTypeToName(ProjectileType type) {
  switch (type) {
    case ProjectileType::Archer:
      return "Archer-Projectile-Pool";
    case ProjectileType::Cannon:
      return "Cannon-Projectile-Pool";
    case ProjectileType::Freez:
      return "Freez-Projectile-Pool";
    case ProjectileType::Bowling:
      return "Bowling-Projectile-Pool";
    case ProjectileType::None:
      break;
  }
  // A value that matches no case also ends up here, without an error.
  return {};
}

std::string GameData::GetAddCoinName() {
  return "AddCoin-Pool";
}

}  // namespace game
