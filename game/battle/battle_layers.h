#pragma once

#include "engine/physics/physics_types.h"

namespace game {

// Object layers of the battle scene. Road colliders sit on their own layer so that an aimed
// ability's point test sees nothing else.
inline constexpr int kRoadLayer = 8;
inline constexpr engine::LayerMask kRoadLayerMask = engine::LayerBit(kRoadLayer);
inline constexpr int kTowerZoneLayer = 9;

}  // namespace game
