#pragma once

#include "engine/physics/physics_types.h"

namespace game {

// Object layers of the battle scene. Road colliders sit on their own layer so that an aimed
// ability's point test sees nothing else.
inline constexpr int kRoadLayer = 8;
inline constexpr engine::LayerMask kRoadLayerMask = engine::LayerBit(kRoadLayer);
inline constexpr int kTowerZoneLayer = 9;
// Enemies' hit areas, for the projectiles' overlap tests and casts.
inline constexpr int kEnemyLayer = 11;
inline constexpr engine::LayerMask kEnemyLayerMask = engine::LayerBit(kEnemyLayer);
// Built towers take presses (their upgrade ring) through their colliders.
inline constexpr int kTowerLayer = 12;
inline constexpr engine::LayerMask kTowerPressMask =
    engine::LayerBit(kTowerZoneLayer) | engine::LayerBit(kTowerLayer);
// The deck abilities' own box colliders (their working areas); no query or press looks here.
inline constexpr int kAbilityLayer = 13;

// The tag of the map's gate (what enemies walk to; the tutorial's first step shows it).
inline constexpr const char* kGateTag = "Gate";

// Sorting layers, back to front.
inline constexpr int kBackgroundSorting = -10;
inline constexpr int kRoadSorting = 0;
inline constexpr int kMapObjectSorting = 1;
inline constexpr int kTowerSorting = 2;
inline constexpr int kGroundEnemySorting = 3;
inline constexpr int kAirEnemySorting = 4;
inline constexpr int kEffectSorting = 5;
inline constexpr int kMarkerSorting = 8;

}  // namespace game
