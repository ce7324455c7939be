#include "game/scenes/hud_band.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/config/load_game_config.h"

namespace game {
namespace {

// The background's world size at scale 1, as the battle camera measures the shipped one.
constexpr engine::Vec2 kBackground{18.0f, 10.0f};
// The interface's reference screen (1920 x 1080), the one the maps are laid out for. On a wider
// phone the camera fits the background's width and the player pans to see all of it.
constexpr float kAspect = 16.0f / 9.0f;

MapItem Zone(float x, float y) {
  MapItem item;
  item.itemType = MapItemType::TowerZone;
  item.position = {x, y, 0};
  return item;
}

TEST(HudBand, NamesEachMarkerAndZoneTheHudCovers) {
  MapData map;
  map.backgroundScale = {1, 1, 1};
  Paths clear, covered;
  clear.startPaths = {-8.5f, 0.0f};
  covered.startPaths = {-8.5f, 4.0f};  // under the resource bar
  map.PathsList = {clear, covered};
  map.mapItems = {Zone(0, 0), Zone(-7.75f, 3.5f), Zone(8.0f, 4.5f), Zone(-8.0f, 3.0f)};

  const BattleView view = FirstBattleView(map, kBackground, 16.0f / 9.0f);
  EXPECT_FLOAT_EQ(view.max.y, 5.0f);
  EXPECT_FLOAT_EQ(view.min.x, -9.0f);
  const std::vector<std::string> normal = ObjectsUnderHud(map, HudReservedBand(view, false), view);
  EXPECT_EQ(normal,
            (std::vector<std::string>{"marker of path 2 at (-8.5, 4)",
                                      "tower zone 2 at (-7.75, 3.5)", "tower zone 3 at (8, 4.5)"}));
  // A dungeon's skull plate hangs under the bar.
  const std::vector<std::string> dungeon = ObjectsUnderHud(map, HudReservedBand(view, true), view);
  EXPECT_EQ(dungeon.size(), 4u);
  EXPECT_EQ(dungeon.back(), "tower zone 4 at (-8, 3)");
}

TEST(HudBand, TheShippedMapsKeepMarkersAndZonesClearOfTheHud) {
  const GameConfigResult loaded =
      LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  ASSERT_TRUE(loaded.config) << FormatConfigErrors(loaded.errors);
  const LevelResources& levels = loaded.config->levels;
  struct Shipped {
    const LevelData* level;
    bool dungeon;
  };
  std::vector<Shipped> all = {{&levels.tuorialLevel, false}};
  for (const LevelData& level : levels.Levels)
    all.push_back({&level, false});
  for (const DungeonData& dungeon : levels.dungeons)
    all.push_back({&dungeon, true});

  std::string overlaps;
  for (const Shipped& shipped : all) {
    const MapData& map = shipped.level->map;
    const BattleView view = FirstBattleView(map, kBackground, kAspect);
    for (const std::string& object :
         ObjectsUnderHud(map, HudReservedBand(view, shipped.dungeon), view)) {
      overlaps += (shipped.dungeon ? "dungeon " : "level ") + shipped.level->nameLevel + ": " +
                  object + "\n";
    }
  }
  EXPECT_TRUE(overlaps.empty()) << "under the HUD:\n" << overlaps;
}

}  // namespace
}  // namespace game
