#pragma once

#include "engine/core/component.h"
#include "game/data/config/enumerations.h"

namespace game {

// On every placeable map object: names its kind, so the map builder can find and replace it.
class MapItemPrefab : public engine::Component {
 public:
  MapItemType mapItemType = MapItemType::Road1;
  ::game::MapItemType GetMapItemType() const { return mapItemType; }
};

}  // namespace game
