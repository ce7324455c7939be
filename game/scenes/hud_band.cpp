/*
 * Checks a map's layout against the HUD: which next-wave markers and tower zones would lie under
 * its fixed parts when the battle starts. FirstBattleView works out the visible world rectangle,
 * HudReservedBand turns the HUD's pixel rectangles into world ones for that view, and
 * ObjectsUnderHud tests the map's objects against them. The last two steps must be given the same
 * view, because it sets the scale between pixels and world units.
 */
#include "game/scenes/hud_band.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/battle/camera_adjust.h"
#include "game/data/config/map_data.h"
#include "game/scenes/hud_layout.h"

namespace game {

namespace {

// How large the objects stand on the screen: a marker is a round button of 110 reference
// pixels; a tower zone takes presses within 0.6 world units of its centre.
constexpr float kMarkerRadiusPixels = 55.0f;
constexpr float kZoneRadius = 0.6f;

// World units per reference pixel of the HUD canvas, which scales with the screen's height.
float UnitsPerPixel(const BattleView& view) {
  return (view.max.y - view.min.y) / engine::Canvas::kReferenceResolution.y;
}

}  // namespace

// Clamping the centre gives the rectangle's nearest point, and squared distances avoid a square
// root. Touching does not count: for a rectangle from (0, 0) to (2, 2) and a centre at (3, 1), the
// distance is 1, so radius 1 stays clear and radius 1.5 reaches in.
bool WorldRect::Reaches(engine::Vec2 centre, float radius) const {
  const engine::Vec2 nearest{std::clamp(centre.x, min.x, max.x),
                             std::clamp(centre.y, min.y, max.y)};
  const engine::Vec2 away = centre - nearest;
  return away.x * away.x + away.y * away.y < radius * radius;
}

BattleView FirstBattleView(const MapData& map, engine::Vec2 backgroundSize, float aspect) {
  const engine::Vec2 extents{backgroundSize.x * map.backgroundScale.x * 0.5f,
                             backgroundSize.y * map.backgroundScale.y * 0.5f};
  const float size = FitCameraSize(extents, aspect);
  const CameraRange range = AllowedCameraRange({0.0f, 0.0f}, extents, size, aspect);
  // Smallest x with largest y is the top-left end of the camera's range. `size` is half the view's
  // height, so a size of 5 at aspect 2 gives a view 20 wide and 10 high.
  const engine::Vec2 eye{range.minPos.x, range.maxPos.y};
  const engine::Vec2 half{size * aspect, size};
  return {eye - half, eye + half};
}

std::vector<WorldRect> HudReservedBand(const BattleView& view, bool dungeon) {
  const float unit = UnitsPerPixel(view);
  const engine::Vec2 span = view.max - view.min;
  std::vector<WorldRect> band;
  for (const HudReferenceRect& rect : HudReservedRects(dungeon)) {
    // The anchor is used twice: as a point of the view and as the rectangle's own pivot. With
    // anchor (1, 1) and offset (-10, -10), the rectangle's top-right corner lies 10 pixels in from
    // the view's top-right corner.
    const engine::Vec2 pivot{view.min.x + rect.anchor.x * span.x + rect.offset.x * unit,
                             view.min.y + rect.anchor.y * span.y + rect.offset.y * unit};
    const engine::Vec2 size = rect.size * unit;
    const engine::Vec2 min{pivot.x - rect.anchor.x * size.x, pivot.y - rect.anchor.y * size.y};
    band.push_back({min, min + size});
  }
  return band;
}

std::vector<std::string> ObjectsUnderHud(const MapData& map, const std::vector<WorldRect>& band,
                                         const BattleView& view) {
  const auto under = [&band](engine::Vec2 centre, float radius) {
    return std::any_of(band.begin(), band.end(),
                       [&](const WorldRect& rect) { return rect.Reaches(centre, radius); });
  };
  std::vector<std::string> found;
  // Markers keep their size on the screen, so their radius in the world depends on the view; a
  // zone's radius is in world units already.
  const float markerRadius = kMarkerRadiusPixels * UnitsPerPixel(view);
  for (std::size_t p = 0; p < map.PathsList.size(); ++p) {
    const engine::Vec2 start = map.PathsList[p].startPaths;
    if (under(start, markerRadius)) {
      found.push_back(fmt::format("marker of path {} at ({}, {})", p + 1, start.x, start.y));
    }
  }
  int zone = 0;
  for (const MapItem& item : map.mapItems) {
    if (item.itemType != MapItemType::TowerZone) continue;
    // Counted before the test, so the number is the zone's place among all the map's zones: if
    // only the second is covered, it is reported as "tower zone 2".
    ++zone;
    if (under(item.position.xy(), kZoneRadius)) {
      found.push_back(
          fmt::format("tower zone {} at ({}, {})", zone, item.position.x, item.position.y));
    }
  }
  return found;
}

}  // namespace game
