/*
 * Finds places where a battle map hides or crowds its own pieces and reports each as a readable
 * line; an empty list means that nothing was found. FindRoadProblems needs just the map data and
 * works in world units. ReadBattlefieldView takes the running scene and turns HUD parts and map
 * pieces into screen rectangles, which FindCoveredObjects then compares pair by pair. The sizes of
 * towers, gate and decorations are constants here, not read from the scene, so they have to follow
 * the art.
 */
#include "game/battle/battlefield_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/battle/game_manager.h"
#include "game/battle/map_loader.h"
#include "game/battle/path_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/marker_spot.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/battle_ui/panel_consumable_ability.h"
#include "game/battle_ui/source_bar_ui.h"
#include "game/battle_ui/top_button_action.h"
#include "game/data/config/config_types.h"
#include "game/data/config/enum_names.h"

namespace game {

namespace {

using engine::Rect;
using engine::Vec2;

// World sizes of what stands on the map, from its art (tools/make_battle_sprites.py and
// tools/make_tower_sprites.py, 100 pixels a unit). A zone is judged by the tower built on it,
// the larger of the two.
constexpr float kTowerSize = 1.2f;
constexpr Vec2 kGateSize{1.3f, 1.7f};
constexpr Vec2 kSmithSize{1.5f, 1.3f};
// The length of road, from its entrance, that a player must see to read where enemies come from.
constexpr float kRoadEntryLength = 1.0f;
// Path points are stored rounded; a point this close to a road's rectangle lies on it.
constexpr float kOnRoadTolerance = 0.01f;

// Decorations: nothing plays on them, so they must leave the playing pieces visible.
std::optional<Vec2> DecorationSize(MapItemType type) {
  // Sizes are for scale 1; the caller applies the item's own scale. An item without a size is
  // skipped by the decoration checks.
  switch (type) {
    case MapItemType::Tree1:
    case MapItemType::Tree2:
    case MapItemType::Tree3:
      return Vec2{1.1f, 1.1f};
    case MapItemType::Misc1:
      return Vec2{0.7f, 0.7f};
    case MapItemType::MiscTower:
    case MapItemType::StoneTower:
    case MapItemType::StoneTower2:
      return Vec2{1.1f, 1.1f};
    case MapItemType::Stone:
      return Vec2{0.9f, 0.7f};
    case MapItemType::House:
      return Vec2{1.4f, 1.2f};
    case MapItemType::BlackSmith:
      return kSmithSize;
    default:
      return std::nullopt;
  }
}

Vec2 At(const Vector3& position) {
  return {position.x, position.y};
}

// A road piece: a unit square stretched by the item's scale and turned about z.
struct RoadBox {
  Vec2 centre;
  // Unit vector of the length axis; the width axis is this one turned by 90 degrees, so it needs
  // no field.
  Vec2 along;
  float halfLength = 0.0f;
  float halfWidth = 0.0f;

  // Zero inside the box, else the distance to its nearest edge or corner. The point is measured
  // along the box's own axes, and abs folds the four quadrants into one: with half sizes 2 and
  // 0.5, a point 5 along and 4.5 across is 3 and 4 outside, which gives 5.
  float DistanceTo(Vec2 point) const {
    const Vec2 d = point - centre;
    const float u = std::abs(d.x * along.x + d.y * along.y);
    const float v = std::abs(-d.x * along.y + d.y * along.x);
    return std::hypot(std::max(u - halfLength, 0.0f), std::max(v - halfWidth, 0.0f));
  }
};

RoadBox BoxOf(const MapItem& item) {
  const float radians = QuaternionToDegrees(item.rotation) * 3.14159265f / 180.0f;
  return {At(item.position),
          {std::cos(radians), std::sin(radians)},
          item.scale.x * 0.5f,
          item.scale.y * 0.5f};
}

std::string Where(std::string_view what, Vec2 at) {
  return fmt::format("{} at ({:.2f}, {:.2f})", what, at.x, at.y);
}

// Length shared by two intervals, negative when there is a gap: 0 to 4 and 3 to 7 share 1, while 0
// to 2 and 3 to 5 give -1. Rectangles that merely touch give 0, which Intersects does not count.
float Overlap(float aMin, float aMax, float bMin, float bMax) {
  return std::min(aMax, bMax) - std::max(aMin, bMin);
}

bool Intersects(const Rect& a, const Rect& b) {
  return Overlap(a.x, a.x + a.width, b.x, b.x + b.width) > 0.0f &&
         Overlap(a.y, a.y + a.height, b.y, b.y + b.height) > 0.0f;
}

Rect ScreenBox(const engine::Camera& camera, Vec2 centre, Vec2 size) {
  // Two opposite corners are enough only while screen x and y grow with world x and y;
  // ScreenBounds takes the extremes of its points and has no such need.
  const Vec2 low = camera.WorldToScreen(centre - size * 0.5f);
  const Vec2 high = camera.WorldToScreen(centre + size * 0.5f);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Screen bounds of world points.
template <std::size_t N>
Rect ScreenBounds(const engine::Camera& camera, const std::array<Vec2, N>& points) {
  Vec2 low{1e9f, 1e9f};
  Vec2 high{-1e9f, -1e9f};
  for (Vec2 point : points) {
    const Vec2 screen = camera.WorldToScreen(point);
    low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
    high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void AddBand(BattlefieldView& view, std::string name, const engine::GameObject* object) {
  if (object == nullptr || !object->activeInHierarchy()) return;
  if (const auto* rect = object->GetComponent<engine::RectTransform>()) {
    // These bounds are later compared with camera screen coordinates, so the UI has to be laid out
    // in the same pixels.
    view.bands.push_back({std::move(name), rect->WorldBounds()});
  }
}

template <typename T>
const engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  const T* component = ref.get();
  return component == nullptr ? nullptr : &component->gameObject();
}

}  // namespace

std::vector<std::string> FindCoveredObjects(const BattlefieldView& view) {
  std::vector<std::string> found;
  for (const ScreenArea& object : view.objects) {
    for (const ScreenArea& band : view.bands) {
      // One line per pair, so a piece under two bands is listed twice.
      if (Intersects(object.rect, band.rect)) found.push_back(object.name + " under " + band.name);
    }
  }
  return found;
}

std::vector<std::string> FindRoadProblems(const MapData& map) {
  std::vector<RoadBox> roads;
  std::vector<Vec2> zones;
  std::vector<Vec2> gates;
  for (const MapItem& item : map.mapItems) {
    if (IsRoad(item.itemType)) roads.push_back(BoxOf(item));
    if (item.itemType == MapItemType::TowerZone) zones.push_back(At(item.position));
    if (item.itemType == MapItemType::Gate) gates.push_back(At(item.position));
  }
  auto roadDistance = [&](Vec2 point) {
    // Without a road the distance stays at 1e9: no zone or decoration then counts as near a road,
    // and each path point is reported as lying on none.
    float best = 1e9f;
    for (const RoadBox& road : roads)
      best = std::min(best, road.DistanceTo(point));
    return best;
  };

  std::vector<std::string> found;
  const float zoneRadius = kTowerSize * 0.5f;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    // A tower counts as a circle of radius 0.6, so a zone centre 0.5 from a road's edge is
    // reported, and two zones must stand at least 1.2 apart.
    if (roadDistance(zones[i]) < zoneRadius) {
      found.push_back(Where("tower zone", zones[i]) + " touches a road");
    }
    for (std::size_t j = i + 1; j < zones.size(); ++j) {
      if (engine::Distance(zones[i], zones[j]) < kTowerSize) {
        found.push_back(Where("tower zone", zones[i]) + " touches " +
                        Where("tower zone", zones[j]));
      }
    }
  }
  for (const MapItem& item : map.mapItems) {
    const std::optional<Vec2> size = DecorationSize(item.itemType);
    if (!size) continue;
    const Vec2 at = At(item.position);
    // The larger scaled side is taken as a diameter: a house of 1.4 by 1.2 at scale 1 gets radius
    // 0.7 and must keep 1.3 from a zone's centre.
    const float radius = std::max(size->x * item.scale.x, size->y * item.scale.y) * 0.5f;
    const std::string name = Where(EnumName(item.itemType), at);
    if (roadDistance(at) < radius) found.push_back(name + " hides a road");
    for (Vec2 zone : zones) {
      if (engine::Distance(at, zone) < radius + zoneRadius) {
        found.push_back(name + " hides " + Where("tower zone", zone));
      }
    }
    for (Vec2 gate : gates) {
      // The gate is tested as a box, as it is taller than wide: the same house must be 1.35 away
      // in x or 1.55 in y.
      if (std::abs(at.x - gate.x) < radius + kGateSize.x * 0.5f &&
          std::abs(at.y - gate.y) < radius + kGateSize.y * 0.5f) {
        found.push_back(name + " hides " + Where("the gate", gate));
      }
    }
  }
  for (std::size_t p = 0; p < map.PathsList.size(); ++p) {
    for (const Vector2& point : map.PathsList[p].pathPoints) {
      const Vec2 at{point.x, point.y};
      if (roadDistance(at) > kOnRoadTolerance) {
        found.push_back(Where(fmt::format("point of path {}", p + 1), at) + " lies on no road");
      }
    }
  }
  return found;
}

// Reads the scene as it stands now: HUD parts hidden at this moment give no band, so the answer
// depends on when it is called. Without camera, UI or level the view is empty and
// FindCoveredObjects finds nothing in it, which says nothing about the map.
BattlefieldView ReadBattlefieldView(GameManager& manager) {
  BattlefieldView view;
  const engine::Camera* camera = manager.camera.get();
  const GameUI* ui = manager.gameUI.get();
  const LevelData* level = manager.GetCurrentLevelData();
  if (camera == nullptr || ui == nullptr || level == nullptr) return view;

  AddBand(view, "the resource bar", ObjectOf(ui->sourceBarUI));
  if (const SourceBarUI* bar = ui->sourceBarUI.get()) {
    AddBand(view, "the skull plate", bar->skullParent.get());
  }
  if (const TopButtonAction* top = ui->topButtonAction.get()) {
    AddBand(view, "the pause button", ObjectOf(top->pauseButton));
    AddBand(view, "the speed button", ObjectOf(top->fastButton));
    AddBand(view, "the settings button", ObjectOf(top->settingButton));
    AddBand(view, "the restart button", ObjectOf(top->resetButton));
    AddBand(view, "the save button", ObjectOf(top->saveButton));
  }
  AddBand(view, "the next-wave button", ObjectOf(ui->nextWaveButton));
  AddBand(view, "the ability bar", ObjectOf(ui->abilityPanel));
  if (const AbilityPanel* panel = ui->abilityPanel.get()) {
    AddBand(view, "the consumables bag", ObjectOf(panel->panelConsumableAbility));
  }

  const MapData& map = level->map;
  int zone = 0;
  for (const MapItem& item : map.mapItems) {
    const Vec2 at = At(item.position);
    if (item.itemType == MapItemType::TowerZone) {
      view.objects.push_back({Where(fmt::format("tower zone {}", ++zone), at),
                              ScreenBox(*camera, at, {kTowerSize, kTowerSize})});
    } else if (item.itemType == MapItemType::Gate) {
      view.objects.push_back({Where("the gate", at), ScreenBox(*camera, at, kGateSize)});
    } else if (item.itemType == MapItemType::BlackSmith) {
      view.objects.push_back({Where("the blacksmith", at), ScreenBox(*camera, at, kSmithSize)});
    }
  }

  const Vec2 screen{static_cast<float>(camera->pixelWidth()),
                    static_cast<float>(camera->pixelHeight())};
  // Stays zero when there is no marker; the marker rectangles below then have no area, and
  // Intersects reports none of them.
  Vec2 markerHalf;
  if (const NextWaveView* marker =
          manager.pathManager ? manager.pathManager->GetNextWaveByIndex(0) : nullptr) {
    const auto& rect = engine::RectTransform::Of(marker->gameObject());
    const engine::Vec3 scale = rect.transform().lossyScale();
    markerHalf = {rect.size().x * scale.x * 0.5f, rect.size().y * scale.y * 0.5f};
  }
  for (std::size_t p = 0; p < map.PathsList.size(); ++p) {
    const Paths& path = map.PathsList[p];
    const Vec2 start{path.startPaths.x, path.startPaths.y};
    const engine::Vec3 entrance = camera->WorldToScreenPoint({start.x, start.y, 0.0f});
    const MarkerSpot spot =
        PlaceMarkerOnScreen(entrance.xy(), entrance.z < 0.0f, screen, markerHalf);
    view.objects.push_back({Where(fmt::format("the marker of path {}", p + 1), start),
                            {spot.position.x - markerHalf.x, spot.position.y - markerHalf.y,
                             2.0f * markerHalf.x, 2.0f * markerHalf.y}});
    // A direction needs two points; a shorter path gives a marker but no entrance strip.
    if (path.pathPoints.size() < 2) continue;
    const Vec2 first{path.pathPoints[0].x, path.pathPoints[0].y};
    const Vec2 next{path.pathPoints[1].x, path.pathPoints[1].y};
    // The floor of 1e-6 avoids a division by zero when both points coincide; the direction is then
    // zero and the strip shrinks to a point.
    const Vec2 along = (next - first) * (1.0f / std::max(engine::Distance(first, next), 1e-6f));
    // The strip stops at the next point if that is nearer than the entry length. For points (0, 0)
    // and (3, 0) it covers x from 0 to 1 and, with half a unit to each side, y from -0.5 to 0.5.
    const Vec2 end = first + along * std::min(kRoadEntryLength, engine::Distance(first, next));
    const Vec2 side{-along.y * 0.5f, along.x * 0.5f};
    view.objects.push_back(
        {Where(fmt::format("the entrance of path {}", p + 1), first),
         ScreenBounds<4>(*camera, {first + side, first - side, end + side, end - side})});
  }
  return view;
}

}  // namespace game
