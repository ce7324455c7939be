#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

struct MapData;

// A rectangle of the world (x right, y up).
struct WorldRect {
  engine::Vec2 min;
  engine::Vec2 max;

  // Whether a round object of `radius` about `centre` reaches into the rectangle.
  bool Reaches(engine::Vec2 centre, float radius) const;
};

// The battle camera's first view of a map: fitted to the background's height (or width),
// at the top-left of its range, as CameraAdjust starts it.
struct BattleView {
  engine::Vec2 min;
  engine::Vec2 max;
};
// `backgroundSize` is the background's world size at scale 1; `aspect` the screen's width over
// its height.
BattleView FirstBattleView(const MapData& map, engine::Vec2 backgroundSize, float aspect);

// The world rectangles that the HUD's fixed parts (HudReservedRects) cover in that view.
std::vector<WorldRect> HudReservedBand(const BattleView& view, bool dungeon);

// Every next-wave marker and tower zone of `map` that reaches into `band`, each named for the
// designer ("tower zone 1 at (-7.75, 3.5)", "marker of path 2 at (-8.5, 4)"). Empty when the
// map keeps them all clear.
std::vector<std::string> ObjectsUnderHud(const MapData& map, const std::vector<WorldRect>& band,
                                         const BattleView& view);

}  // namespace game
