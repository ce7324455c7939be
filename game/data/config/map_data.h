#pragma once

#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

// Item types the battle builds as roads (an aimed ability lands on them).
constexpr bool IsRoad(MapItemType type) {
  return type == MapItemType::Road1 || type == MapItemType::Road2 || type == MapItemType::Road3 ||
         type == MapItemType::Road4 || type == MapItemType::Bridge;
}

struct MapItem {
  Vector3 position;
  Quaternion rotation;
  MapItemType itemType = MapItemType::Road1;
  Vector3 scale = Vector3::One();

  bool operator==(const MapItem&) const = default;
};

// One enemy road. Path number 1 in waves is the first entry of MapData::PathsList.
struct Paths {
  // In walking order; at least two.
  std::vector<Vector2> pathPoints;
  Vector2 startPaths;
  // Not configuration: the battle fills the remaining length from each point to the end.
  std::vector<float> DistanceFromPointToEnd;

  bool operator==(const Paths&) const = default;
};

struct MapData {
  std::vector<MapItem> mapItems;
  Vector3 backgroundScale = Vector3::One();
  std::vector<Paths> PathsList;

  bool operator==(const MapData&) const = default;
};

}  // namespace game
