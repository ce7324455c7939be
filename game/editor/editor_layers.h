#pragma once

#include "engine/physics/physics_types.h"

namespace game {

// The level editor's tiles take presses on a layer of their own, and presses test only it, so
// map objects on a tile never catch the tap meant for the tile.
inline constexpr int kTileLayer = 13;
inline constexpr engine::LayerMask kTileLayerMask = engine::LayerBit(kTileLayer);

// Sorting layers of the editor's own drawing, beside the battle's (battle_layers.h): the grid
// lies on the background under the map objects; paths are drawn over everything.
inline constexpr int kTileSorting = -5;
inline constexpr int kPathSorting = 9;

}  // namespace game
