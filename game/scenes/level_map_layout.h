#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class LevelUI;

// Where the level map puts its buttons: places on a landscape, in reference pixels from the
// landscape's bottom centre. The map lays a road through them in level order.
struct LevelMapPlan {
  float height = 0.0f;               // the landscape's height
  engine::Vec2 tutorial;             // the tutorial level's button, where the road starts
  std::vector<engine::Vec2> levels;  // level n at n - 1
  // The place of the dungeon numbered m at m - 1 (a dungeon's number is its slot), and the
  // level whose button its spur of road leaves from; none where no dungeon stands.
  struct Dungeon {
    engine::Vec2 place;
    int besideLevel = 0;
  };
  std::vector<std::optional<Dungeon>> dungeons;
};

// A road winding up the landscape past `levels` places, with the dungeons of `dungeons`
// (number, level it stands beside) each beside its level on the far side of the road.
LevelMapPlan WindingRoadPlan(int levels, const std::vector<std::pair<int, int>>& dungeons);

// The shipped map: twelve levels, dungeon 13 beside level 4 and dungeon 14 beside level 8.
LevelMapPlan ShippedLevelMapPlan();

// The level map under `parent`, hidden until a season button opens it: the scrolling
// landscape with its road, the places of the plan, the tutorial level's button, the hand, the
// star total, the back, upgrade and guide buttons and the upgrade screen's place.
LevelUI& BuildLevelMap(engine::World& world, engine::RectTransform& parent,
                       const LevelMapPlan& plan);

}  // namespace game
