#pragma once

#include <string>

#include "game/data/config/enumerations.h"

namespace engine {
class World;
}

namespace game {

// Template names of the battle's objects.
std::string MapItemTemplateName(MapItemType type);
// The sprite a map item of `type` shows ("map/road1").
std::string MapItemSpriteName(MapItemType type);
std::string EnemyTemplateName(EnemyType type);
std::string ProjectileTemplateName(ProjectileType type);
inline constexpr const char* kNextWaveTemplate = "NextWaveMarker";
inline constexpr const char* kDirectionLineTemplate = "DirectionLine";
inline constexpr const char* kDirectionArrowTemplate = "DirectionArrow";
inline constexpr const char* kAddCoinTemplate = "AddCoinView";
inline constexpr const char* kReviveParticleTemplate = "ReviveParticle";

// Registers every battle template: one per map item type, one per enemy kind, the projectile
// stand-ins, the markers, the direction lines and the coin pop-up.
void RegisterBattlePrefabs(engine::World& world);

}  // namespace game
