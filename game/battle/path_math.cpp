/*
 * Measures what is left of a path with a table summed once from its end, so a later query adds a
 * single straight leg, and gives paths that share a start one marker index.
 */
#include "game/battle/path_math.h"

namespace game::path_math {

std::vector<float> DistancesToEnd(const std::vector<engine::Vec2>& points) {
  std::vector<float> distances(points.size(), 0.0f);
  // Points (0, 0), (3, 0), (3, 4) give 7, 4, 0. Lists of zero or one point skip the loop.
  for (std::size_t k = points.size(); k-- > 1;) {
    distances[k - 1] = distances[k] + engine::Distance(points[k - 1], points[k]);
  }
  return distances;
}

float DistanceToEnd(const Paths& path, engine::Vec2 position, int index) {
  // A negative index becomes a huge unsigned value, so the one range check below catches it too.
  const auto k = static_cast<std::size_t>(index);
  if (k >= path.pathPoints.size()) return 0.0f;
  const float rest = k < path.DistanceFromPointToEnd.size() ? path.DistanceFromPointToEnd[k] : 0.0f;
  return engine::Distance(position, path.pathPoints[k]) + rest;
}

MarkerPlacement PlaceMarkers(const std::vector<Paths>& paths) {
  MarkerPlacement placement;
  for (const Paths& path : paths) {
    int found = -1;
    for (std::size_t m = 0; m < placement.markers.size(); ++m) {
      if (SamePlace(placement.markers[m], path.startPaths)) {
        found = static_cast<int>(m);
        break;
      }
    }
    // Starts A, B, A give markers A, B and path indices 0, 1, 0.
    if (found < 0) {
      found = static_cast<int>(placement.markers.size());
      placement.markers.push_back(path.startPaths);
    }
    placement.markerOfPath.push_back(found);
  }
  return placement;
}

}  // namespace game::path_math
