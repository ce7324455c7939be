#pragma once

#include "engine/physics/physics_types.h"

namespace game {

// Object layers of the battle scene. Road colliders sit on their own layer so that an aimed
// ability's point test sees nothing else.
inline constexpr int kRoadLayer = 8;
inline constexpr engine::LayerMask kRoadLayerMask = engine::LayerBit(kRoadLayer);
inline constexpr int kTowerZoneLayer = 9;
// Next-wave markers take taps through their colliders.
inline constexpr int kMarkerLayer = 10;

// Sorting layers, back to front.
inline constexpr int kBackgroundSorting = -10;
inline constexpr int kRoadSorting = 0;
inline constexpr int kMapObjectSorting = 1;
inline constexpr int kGroundEnemySorting = 3;
inline constexpr int kAirEnemySorting = 4;
inline constexpr int kEffectSorting = 5;
inline constexpr int kMarkerSorting = 8;

}  // namespace game
