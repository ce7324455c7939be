// Every shipped battlefield, loaded as the battle loads it on the window shapes of real phones
// and of a tablet: nothing a player must see or press lies under the interface, and the map
// itself keeps its zones off the roads and its paths on them.

#include "game/battle/battlefield_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/testing/test_world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/game_manager.h"
#include "game/battle/map_loader.h"
#include "game/battle_ui/loading_view.h"
#include "game/data/config/load_game_config.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

struct WindowShape {
  const char* name;
  int width;
  int height;
};

// 16:9, 19.5:9 and 20:9 phones, and a 4:3 tablet.
constexpr WindowShape kShapes[] = {
    {"16:9", 1280, 720}, {"19.5:9", 2340, 1080}, {"20:9", 2400, 1080}, {"4:3", 1600, 1200}};

// Length stretches the item along its own x axis before the turn, so a road given 90 degrees runs
// up the map. Depth stays 0.
MapItem Item(MapItemType type, float x, float y, float length = 1.0f, float degrees = 0.0f) {
  MapItem item;
  item.itemType = type;
  item.position = {x, y, 0.0f};
  item.rotation = DegreesToQuaternion(degrees);
  item.scale = {length, 1.0f, 1.0f};
  return item;
}

Paths Path(std::vector<Vector2> points) {
  Paths path;
  // The start is copied before the points are moved away; swapping these two lines would read an
  // emptied vector. The list must hold at least one point, since front() on an empty one is
  // undefined.
  path.startPaths = points.front();
  path.pathPoints = std::move(points);
  return path;
}

// A road from (-5, 0) to (5, 0) and up to (5, 3), with one zone well clear of it.
MapData SmallMap() {
  // Each road is scaled one more than the path leg it covers, 11 for the ten units across and 4
  // for the three units up, which leaves some road beyond the path's ends.
  MapData map;
  map.mapItems = {Item(MapItemType::Road1, 0.0f, 0.0f, 11.0f),
                  Item(MapItemType::Road1, 5.0f, 1.5f, 4.0f, 90.0f),
                  Item(MapItemType::TowerZone, 0.0f, 1.5f), Item(MapItemType::Gate, 5.4f, 3.0f)};
  map.PathsList = {Path({{-5.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 3.0f}})};
  return map;
}

// The baseline for the tests below: since the unchanged map gives an empty list, whatever they
// find comes from what they add.
TEST(BattlefieldCheck, AClearMapHasNoRoadProblems) {
  EXPECT_EQ(FindRoadProblems(SmallMap()), std::vector<std::string>{});
}

// Each case adds one item to a fresh small map and must trip exactly one rule, so the positions
// are chosen to stay clear of the others. The messages are compared whole, with positions to two
// decimals. For two zones that touch, the one earlier in the map is named first.
TEST(BattlefieldCheck, PlantedFaultsAreNamedWithWhereTheyAre) {
  struct Case {
    const char* what;
    MapItem planted;
    std::string expected;
  };
  const Case cases[] = {
      {"a zone on the road", Item(MapItemType::TowerZone, -3.0f, 0.8f),
       "tower zone at (-3.00, 0.80) touches a road"},
      {"a zone on the turned road", Item(MapItemType::TowerZone, 5.8f, 2.0f),
       "tower zone at (5.80, 2.00) touches a road"},
      {"a zone against a zone", Item(MapItemType::TowerZone, 1.0f, 1.8f),
       "tower zone at (0.00, 1.50) touches tower zone at (1.00, 1.80)"},
      {"a tree over a zone", Item(MapItemType::Tree1, 0.5f, 2.4f),
       "Tree1 at (0.50, 2.40) hides tower zone at (0.00, 1.50)"},
      {"a house on the road", Item(MapItemType::House, -2.0f, -0.9f),
       "House at (-2.00, -0.90) hides a road"},
  };
  for (const Case& c : cases) {
    MapData map = SmallMap();
    map.mapItems.push_back(c.planted);
    const std::vector<std::string> found = FindRoadProblems(map);
    // Fatal, because the next line reads the first entry and would run off an empty list.
    ASSERT_EQ(found.size(), 1u) << c.what;
    EXPECT_EQ(found[0], c.expected) << c.what;
  }
}

TEST(BattlefieldCheck, APathPointOffTheRoadsIsNamed) {
  MapData map = SmallMap();
  // Lies two units to the right of the upright road at x = 5. The message counts paths from one,
  // so PathsList[0] is reported as path 1.
  map.PathsList[0].pathPoints.push_back({7.0f, 3.0f});
  EXPECT_EQ(FindRoadProblems(map),
            std::vector<std::string>{"point of path 1 at (7.00, 3.00) lies on no road"});
}

TEST(BattlefieldCheck, AnObjectOverlappingABandIsNamedButOneBesideItIsNot) {
  BattlefieldView view;
  // Rectangles are x, y, width, height, so the bar covers x 0 to 400 and y 600 to 720. Zone 1
  // covers x 380 to 440 and y 560 to 620, an overlap of 20 by 20. Zone 2 starts at x = 400, so its
  // overlap has no width and must not count.
  view.bands = {{"the resource bar", {0, 600, 400, 120}}};
  view.objects = {{"tower zone 1", {380, 560, 60, 60}},  // its top-left corner under the bar
                  {"tower zone 2", {400, 560, 60, 60}},  // touching the bar's edge only
                  {"the gate", {700, 300, 60, 90}}};
  EXPECT_EQ(FindCoveredObjects(view),
            std::vector<std::string>{"tower zone 1 under the resource bar"});
}

// Storage and clock come before the world so that they outlive it. The manager belongs to the
// world and is null until Load has run.
struct LoadedBattle {
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  GameManager* manager = nullptr;
};

// The battle of `level` on a window of `shape`, loaded, its camera fitted as the game fits it:
// to the window, or (`lateWindow`) to the camera's first viewport, as when the battle boots
// before the render system has told the new camera its window.
void Load(LoadedBattle& battle, const GameConfig& config, const std::string& level, bool dungeon,
          const WindowShape& shape, bool lateWindow) {
  engine::testing::TestWorld& world = battle.world;
  world.AddSystem(std::make_unique<engine::Input>());
  world.AddSystem(std::make_unique<engine::Physics2D>(world));
  const engine::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
  world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize(screen);
  testing::LoadBattle(world, config, battle.storage, battle.clock, level, dungeon);
  battle.manager = GameManager::Instance(world);
  // A fatal failure here returns from Load alone, so the caller has to ask for it before using the
  // manager.
  ASSERT_NE(battle.manager, nullptr);
  engine::Camera& camera = *engine::Camera::main(world);
  // In the normal case the camera knows the window before loading is waited for; in the late case
  // it learns it once loading has finished.
  if (!lateWindow) camera.SetViewportSize(shape.width, shape.height);
  ASSERT_TRUE(world.StepUntil([&] { return battle.manager->loadingView->finished(); }, 600));
  if (lateWindow) {
    camera.SetViewportSize(shape.width, shape.height);
  } else {
    // Fits the camera again now that its viewport is set. The late branch makes no such call, so
    // it tests the fit as it was made for the first viewport.
    battle.manager->SetCameraFix();
  }
  world.StepFrames(2);
}

TEST(BattlefieldCheck, ShippedMapsKeepTheirPiecesClearOfTheInterfaceOnEveryWindowShape) {
  GameConfigResult loaded =
      LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  ASSERT_TRUE(loaded.config.has_value());
  // A reference into the load result, which therefore has to stay alive for the whole test.
  const GameConfig& config = *loaded.config;
  struct Battlefield {
    std::string level;
    bool dungeon;
  };
  // Gathers the tutorial, the normal levels and the dungeons into one list; the flag is kept
  // because it decides how a battle is loaded and which list its map is looked up in.
  std::vector<Battlefield> battlefields{{config.levels.tuorialLevel.nameLevel, false}};
  for (const LevelData& level : config.levels.Levels)
    battlefields.push_back({level.nameLevel, false});
  for (const DungeonData& dungeon : config.levels.dungeons)
    battlefields.push_back({dungeon.nameLevel, true});

  for (const Battlefield& field : battlefields) {
    for (const WindowShape& shape : kShapes) {
      // Four shapes times two window timings make eight separate battles for each battlefield,
      // each in its own world.
      for (const bool lateWindow : {false, true}) {
        LoadedBattle battle;
        Load(battle, config, field.level, field.dungeon, shape, lateWindow);
        // Stops the whole test if Load gave up, since the manager may be null at this point.
        if (::testing::Test::HasFatalFailure()) return;
        const BattlefieldView view = ReadBattlefieldView(*battle.manager);
        // With no bands found, no object could be covered and the check below would pass without
        // testing anything.
        EXPECT_GE(view.bands.size(), 9u) << "the interface's bands were found";
        for (const std::string& problem : FindCoveredObjects(view)) {
          // Non-fatal, so one run lists the problems of all maps and shapes together.
          ADD_FAILURE() << "map \"" << field.level << "\" at " << shape.name
                        << (lateWindow ? " (fitted before the window)" : "") << ": " << problem;
        }
      }
    }
    // Roads do not depend on the window, so the map is checked once per battlefield, outside the
    // shape loops. The pointer aims into the config and copies nothing.
    const LevelData* level = nullptr;
    // The dungeon flag is compared along with the name, so a level and a dungeon that share a name
    // are not mixed up.
    for (const LevelData& l : config.levels.Levels)
      if (l.nameLevel == field.level && !field.dungeon) level = &l;
    for (const DungeonData& d : config.levels.dungeons)
      if (d.nameLevel == field.level && field.dungeon) level = &d;
    // The tutorial level is stored outside both lists, so it is matched by its own name.
    if (field.level == config.levels.tuorialLevel.nameLevel) level = &config.levels.tuorialLevel;
    ASSERT_NE(level, nullptr);
    for (const std::string& problem : FindRoadProblems(level->map))
      ADD_FAILURE() << "map \"" << field.level << "\": " << problem;
  }
}

}  // namespace
}  // namespace game
