// From the editor to a battle: a designer builds a small map with the mouse, saves it into a
// copy of the configuration, points level "1" at it, and the level plays on it.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/battle/base_enemy.h"
#include "game/battle/enemy_manager.h"
#include "game/data/config/load_game_config.h"
#include "tests/game/battle/tower_battle_fixture.h"
#include "tests/game/editor/editor_fixture.h"
#include "tests/platform/temporary_folder.h"

namespace game {
namespace {

// The road runs along row 5 (y = -0.5) from column 1 to the gate on column 15.
constexpr float kRoadY = -0.5f;
constexpr float kRoadStart = -7.5f;
constexpr float kRoadEnd = 6.5f;

void BuildAndSave(const std::filesystem::path& config) {
  testing::EditorScene scene(config);
  for (int x = 1; x < 15; ++x)
    scene.Place(x, 5, MapItemType::Road1);
  scene.Place(15, 5, MapItemType::Gate);
  for (int x : {3, 7, 11})
    scene.Place(x, 3, MapItemType::TowerZone);
  scene.Place(5, 8, MapItemType::Tree1);

  scene.Press(scene.tools->newPathButton);
  scene.TapWorld({kRoadStart, kRoadY});
  scene.TapWorld({kRoadEnd, kRoadY});
  scene.Press(scene.tools->startButton);
  scene.TapWorld({kRoadStart + 1.0f, kRoadY});
  scene.Press(scene.tools->startButton);  // off again

  scene.Press(scene.editor->saveLevel);
  scene.world.StepFrames(20);
  scene.Tap(engine::testing::UiDriver::CentreOf(scene.popup->nameLevelInput->gameObject()));
  scene.Type("edited");
  scene.Press(scene.popup->submitButton);
  EXPECT_FALSE(scene.popup->shown());
}

TEST(LevelDesign, AMapBuiltInTheEditorPlaysInItsLevel) {
  platform::testing::TemporaryFolder folder;
  const std::filesystem::path config = testing::CopyConfig(folder.path());
  BuildAndSave(config);
  ASSERT_TRUE(std::filesystem::exists(config / "maps" / "edited.json"));

  testing::PointLevelAtMap(config, "1", "edited");
  GameConfigResult loaded = LoadGameConfig(config);
  ASSERT_TRUE(loaded.config) << FormatConfigErrors(loaded.errors);
  const MapData& map = loaded.config->levels.Levels[0].map;
  ASSERT_EQ(map.PathsList.size(), 1u);
  EXPECT_EQ(map.PathsList[0].pathPoints,
            (std::vector<Vector2>{{kRoadStart, kRoadY}, {kRoadEnd, kRoadY}}));
  EXPECT_EQ(map.mapItems.size(), 19u);

  testing::TowerBattle battle("1", [&](GameConfig& c) { c = *loaded.config; });
  battle.StartFirstWave();
  ASSERT_TRUE(battle.world.StepUntil(
      [&] { return !battle.manager->enemyManager->Enemies().empty(); }, 1200));
  battle.world.StepFrames(60);
  for (const engine::Ref<BaseEnemy>& enemy : battle.manager->enemyManager->Enemies()) {
    ASSERT_TRUE(enemy);
    const engine::Vec3 at = enemy->transform().position();
    EXPECT_NEAR(at.y, kRoadY, 0.05f);
    EXPECT_GE(at.x, kRoadStart - 0.05f);
    EXPECT_LE(at.x, kRoadEnd + 0.05f);
  }
}

}  // namespace
}  // namespace game
