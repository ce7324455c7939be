#pragma once

#include <string>

#include "game/data/config/enumerations.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Template names of the tower kinds, as the tower records name them, and of the laser, which
// no tower record uses yet.
inline constexpr const char* kArcherTowerTemplate = "ArcherTower";
inline constexpr const char* kCannonTowerTemplate = "CannonTower";
inline constexpr const char* kFreezTowerTemplate = "FreezTower";
inline constexpr const char* kBowlingTowerTemplate = "BowlingTower";
inline constexpr const char* kLaserTowerTemplate = "LaserTower";

// Registers the tower templates (three level visuals each, weapons, muzzles, range circle and
// build effect) and the four projectiles under the battle's projectile template names,
// replacing any stand-ins registered before.
void RegisterTowerPrefabs(engine::World& world);

// Makes a map item a tower zone: its flag, its press area on the zone layer.
void BuildTowerZone(engine::GameObject& root);

}  // namespace game
