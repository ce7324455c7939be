#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "game/data/config/map_data.h"

namespace game {

class GameManager;

// A named rectangle on screen, in pixels (origin bottom-left).
struct ScreenArea {
  std::string name;
  engine::Rect rect;
};

// What a battle shows on one screen with the camera as the battle fits it: the interface's
// bands and the map's objects a player must see and reach.
struct BattlefieldView {
  std::vector<ScreenArea> bands;
  std::vector<ScreenArea> objects;
};

// Each object that lies (in part) under a band, as "<object> under <band>".
std::vector<std::string> FindCoveredObjects(const BattlefieldView& view);

// The map's own faults, whatever the screen: a tower zone touching a road or another zone, a
// decoration over a road, a zone or the gate, and a path point that lies on no road.
std::vector<std::string> FindRoadProblems(const MapData& map);

// Reads the bands and the objects of a loaded battle through its camera and its interface.
BattlefieldView ReadBattlefieldView(GameManager& manager);

}  // namespace game
