#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/data/config/map_data.h"

namespace game::path_math {

// Two path starts count as the same place below this squared distance.
inline constexpr float kSamePlaceSquared = 1e-10f;

inline bool SamePlace(engine::Vec2 a, engine::Vec2 b) {
  return (a - b).SquaredLength() < kSamePlaceSquared;
}

// Remaining length from every point to the last one: the last entry is 0.
std::vector<float> DistancesToEnd(const std::vector<engine::Vec2>& points);

// How far an enemy at `position`, heading for point `index`, still has to walk.
float DistanceToEnd(const Paths& path, engine::Vec2 position, int index);

// One marker per distinct path start, in order of first appearance.
struct MarkerPlacement {
  std::vector<engine::Vec2> markers;  // where each marker stands
  std::vector<int> markerOfPath;      // for each path index, its marker index
};
MarkerPlacement PlaceMarkers(const std::vector<Paths>& paths);

}  // namespace game::path_math
