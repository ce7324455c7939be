/*
 * Builds a map from level data and checks what the loader places, replaces and recolours. The
 * fixture registers templates for a road and a tree, wires a loader into the battle scene and
 * supplies one level whose name each test chooses. The name matters: the same items give a road
 * list for level "0" and none for level "3".
 */
#include "game/battle/map_loader.h"

#include <gtest/gtest.h>

#include "game/battle/road_item.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using testing::BattleScene;

struct MapFixture : BattleScene {
  MapLoader* loader = nullptr;
  engine::GameObject* items = nullptr;

  explicit MapFixture(std::string levelName) : BattleScene(Level(std::move(levelName))) {
    // Both templates carry a scale of 2, so a placed item that kept or multiplied it would show up
    // in the scale checks.
    world.templates().Register("Road", [](engine::GameObject& root) {
      auto& road = root.AddComponent<RoadItem>();
      road.road = &root.AddComponent<engine::SpriteRenderer>();
      root.transform().SetLocalScale({2, 2, 1});
    });
    world.templates().Register("Tree", [](engine::GameObject& root) {
      root.AddComponent<MapItemPrefab>().mapItemType = MapItemType::Tree1;
      root.transform().SetLocalScale({2, 2, 2});
    });
    engine::GameObject& root = *world.FindPath("Battle");
    items = &world.CreateObject("MapItems", &root);
    engine::GameObject& background = world.CreateObject("Background", &root);
    loader = &world.CreateObject("Map", &root).AddComponent<MapLoader>();
    loader->parentMapItems = items;
    loader->backgroundSprite = &background.AddComponent<engine::SpriteRenderer>();
    loader->prefabMapItems = {{MapItemType::Road1, "Road"}, {MapItemType::Tree1, "Tree"}};
  }

  // Static because it runs to make the argument of the base constructor, before the fixture's own
  // members exist.
  static LevelData Level(std::string name) {
    LevelData level;
    level.nameLevel = std::move(name);
    MapItem road;
    road.itemType = MapItemType::Road1;
    road.position = {1, 2, 0};
    road.rotation = {0, 0, 0.70710678f, 0.70710678f};  // a quarter turn
    road.scale = {3, 1, 1};
    MapItem tree;
    tree.itemType = MapItemType::Tree1;
    tree.position = {-4, 0, 0};
    // A tree stands between the roads, so road indices differ from child indices: GetRoad(1) is
    // the third item.
    level.map.mapItems = {road, tree, road};
    level.map.backgroundScale = {1.5f, 1.5f, 1};
    return level;
  }
};

TEST(MapLoader, PlacesItemsWithTheirOwnScaleOverTheTemplates) {
  MapFixture f("3");
  f.loader->BuildMapFromData(f.battle->level.map);
  ASSERT_EQ(f.items->transform().childCount(), 3);
  engine::Transform& road = f.items->transform().GetChild(0);
  EXPECT_EQ(road.position(), (engine::Vec3{1, 2, 0}));
  EXPECT_NEAR(road.rotation(), 90.0f, 1e-3f);
  EXPECT_EQ(road.localScale(), (engine::Vec3{3, 1, 1}));
  EXPECT_EQ(f.items->transform().GetChild(1).localScale(), engine::Vec3::One())
      << "a template scaled 2 placed from an item of scale 1 ends at scale 1";
  EXPECT_EQ(f.loader->GetMapBackgroundScale(), (engine::Vec3{1.5f, 1.5f, 1}));
  EXPECT_EQ(f.battle->cameraFits, 1);
  EXPECT_EQ(f.loader->roadCount(), 0) << "roads are listed only in the tutorial level";

  // Building again replaces the map instead of adding to it.
  f.loader->BuildMapFromData(f.battle->level.map);
  // No frame runs after the second build, so the first three items must already have left the
  // parent; otherwise 6 would be counted.
  EXPECT_EQ(f.items->transform().childCount(), 3);
}

TEST(MapLoader, RoadsTurnGreenWhileAnAbilityIsAimedAndTheTutorialLevelListsThem) {
  MapFixture f("0");
  f.loader->BuildMapFromData(f.battle->level.map);
  ASSERT_EQ(f.loader->roadCount(), 2);
  RoadItem* road = f.loader->GetRoad(1);
  // Two roads have indices 0 and 1; one past the end gives null.
  EXPECT_EQ(f.loader->GetRoad(2), nullptr);
  f.battle->IsSelectedAbility.SetValue(true);
  EXPECT_EQ(road->road->color(), RoadItem::kAimColor);
  EXPECT_EQ(f.loader->GetRoad(0)->road->color(), RoadItem::kAimColor);
  f.battle->IsSelectedAbility.SetValue(false);
  EXPECT_EQ(road->road->color(), engine::Color::White());
}

}  // namespace
}  // namespace game
