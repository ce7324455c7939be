/*
 * Exercises the map editor from a tap on a tile to a map file on disk. A tap selects a tile, a
 * palette button then acts on that selection, and the placed objects and paths are gathered into
 * map data that can be saved and opened again. Some tests go through the drawn interface, others
 * call the editor directly to reach exact data or refusals. Tests that write files give the scene
 * a temporary folder, declared first so that it outlives the scene.
 */
#include "game/editor/map_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ui/input_field.h"
#include "game/battle/map_item_prefab.h"
#include "game/data/config/config_loader.h"
#include "game/data/config/config_validator.h"
#include "game/editor/path_point_builder.h"
#include "tests/game/editor/editor_fixture.h"
#include "tests/platform/temporary_folder.h"

namespace game {
namespace {

using testing::CopyConfig;
using testing::EditorScene;
using testing::ReadFile;

// The tile must hold an object with a MapItemPrefab: nothing is checked here, so assert
// placedObject first where it may be empty.
MapItemType TypeOn(Tile& tile) {
  return tile.placedObject->GetComponent<MapItemPrefab>()->GetMapItemType();
}

TEST(MapEditor, PlacesReplacesTurnsAndDeletesOnATile) {
  EditorScene scene;
  Tile& tile = *scene.TileAt(4, 5);
  // Taken before the tap, because selecting enlarges the tile and the end of the selection must
  // restore exactly this scale.
  const engine::Vec3 scale = tile.transform().localScale();

  scene.TapTile(4, 5);
  EXPECT_EQ(scene.editor->selectedTile.get(), &tile);
  EXPECT_EQ(tile.transform().localScale(), scale * MapEditor::kSelectedScale);
  EXPECT_TRUE(scene.editor->ObjectMapButtons->activeSelf());

  // A pick from the palette places the object and also ends the selection: the tile shrinks back
  // and the palette hides.
  scene.Press("Root/Palette/Road1");
  ASSERT_TRUE(tile.placedObject);
  EXPECT_EQ(TypeOn(tile), MapItemType::Road1);
  EXPECT_EQ(tile.placedObject->transform().position(), tile.transform().position());
  EXPECT_FALSE(scene.editor->selectedTile);
  EXPECT_EQ(tile.transform().localScale(), scale);
  EXPECT_FALSE(scene.editor->ObjectMapButtons->activeSelf());

  // The tile is occupied now, so the new kind takes the place of the road; a count of 1 shows that
  // the road is gone from the map too.
  scene.Place(4, 5, MapItemType::Gate);
  EXPECT_EQ(TypeOn(tile), MapItemType::Gate);
  EXPECT_EQ(scene.MapObjectCount(), 1);

  // Placing cleared the selection, so the tile has to be tapped again before a tool can act on it.
  // Unlike a placement, a turn keeps the selection, which lets the loop press Rotate four times in
  // a row.
  scene.TapTile(4, 5);
  const float turns[] = {90.0f, 180.0f, 270.0f, 0.0f};
  for (float turn : turns) {
    scene.Press("Root/Palette/Rotate");
    EXPECT_EQ(tile.placedObject->transform().rotation(), turn);
    EXPECT_EQ(scene.editor->selectedTile.get(), &tile);
    EXPECT_TRUE(scene.editor->ObjectMapButtons->activeSelf());
  }
  // The fourth turn wraps to 0, not 360. The difference matters here: by the half-angle formula
  // 360 degrees would give a w of -1, which is not equal to the default quaternion.
  EXPECT_EQ(scene.editor->AssembleMap().mapItems[0].rotation, Quaternion{});

  scene.Press("Root/Palette/Delete");
  EXPECT_FALSE(tile.placedObject);
  EXPECT_FALSE(scene.editor->selectedTile);
  EXPECT_FALSE(scene.editor->ObjectMapButtons->activeSelf());
  EXPECT_EQ(scene.MapObjectCount(), 0);
  // Nothing selected: the tools change nothing.
  scene.editor->ToolsClick(MapToolsType::Rotate);
  scene.editor->ToolsClick(MapToolsType::Delete);
  scene.editor->DeselectTile();
}

TEST(MapEditor, ATapThroughTheInterfaceSelectsNoTile) {
  EditorScene scene;
  // The save button lies over tiles of the top-left corner.
  scene.Press(scene.editor->saveLevel);
  EXPECT_FALSE(scene.editor->selectedTile);
  scene.world.StepFrames(20);  // the popup slides in
  scene.Press(scene.popup->closeButton);
  scene.world.StepFrames(30);

  // A selection is needed to bring up the palette. This tile is in the left half, away from the
  // palette, so a tap that fell through the frame would change the selection.
  scene.TapTile(2, 5);
  Tile* selected = scene.editor->selectedTile.get();
  ASSERT_NE(selected, nullptr);
  // The palette's frame (between its buttons) covers tiles of the right half.
  engine::GameObject* palette = scene.editor->ObjectMapButtons.get();
  const auto corners = palette->GetComponent<engine::RectTransform>()->GetWorldCorners();
  // 8 pixels in from the frame's side at half its height, a spot with no button.
  scene.Tap({corners[0].x + 8.0f, (corners[0].y + corners[2].y) * 0.5f});
  EXPECT_EQ(scene.editor->selectedTile.get(), selected);
}

TEST(MapEditor, APaletteKindWithoutATemplateDoesNothing) {
  EditorScene scene;
  // Cleared after the scene is built, so the palette button still exists and its press reaches the
  // editor, which then finds no template for the kind.
  scene.editor->placeablePrefabs.clear();
  scene.TapTile(3, 3);
  scene.Press("Root/Palette/Road2");
  EXPECT_FALSE(scene.TileAt(3, 3)->placedObject);
  EXPECT_FALSE(scene.editor->selectedPrefab);
}

// A small map: items on tile centres and off them, scaled and turned roads, two on one centre,
// two paths.
MapData FixtureMap() {
  MapData map;
  // Column is x + 8.5 and row is 4.5 - y, so the first item sits on tile (0, 0), the gate and the
  // tower zone share (9, 4), and the house is on (12, 6). The second item falls between centres.
  // The rotations are turns about z of 90, 45, 0, 0 and 180 degrees: 0.7071 is the sine of 45,
  // half of 90.
  map.mapItems = {
      {{-8.5f, 4.5f, 0.0f}, {0.0f, 0.0f, 0.7071f, 0.7071f}, MapItemType::Road1, {3.0f, 1.0f, 1.0f}},
      {{-7.25f, -3.0f, 0.0f}, {0.0f, 0.0f, 0.3827f, 0.9239f}, MapItemType::Road2, {5.5f, 1, 1}},
      {{0.5f, 0.5f, 0.0f}, {}, MapItemType::Gate, {1, 1, 1}},
      {{0.5f, 0.5f, 0.0f}, {}, MapItemType::TowerZone, {1, 1, 1}},
      {{3.5f, -1.5f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, MapItemType::House, {2.0f, 2.0f, 1.0f}},
  };
  // Both paths begin at x = -9.5, left of the grid's edge at -9, so points outside the tiles must
  // survive as well.
  map.PathsList = {
      {{{-9.5f, 2.0f}, {-4.0f, 2.0f}, {0.5f, 0.5f}}, {-8.5f, 2.0f}, {}},
      {{{-9.5f, -3.0f}, {1.0f, -1.5f}}, {-8.5f, -3.0f}, {}},
  };
  return map;
}

TEST(MapEditor, OpensAndSavesAMapUnchanged) {
  platform::testing::TemporaryFolder folder;
  // The whole configuration is copied, not just a maps folder, because the end of the test loads
  // and validates all of it.
  const std::filesystem::path config = CopyConfig(folder.path());
  EditorScene scene(config);
  const MapData fixture = FixtureMap();

  scene.editor->BuildMapFromData(fixture);
  // Equality covers the order of the items and those that no tile holds, so the editor must keep
  // free objects too.
  EXPECT_EQ(scene.editor->AssembleMap(), fixture);
  EXPECT_TRUE(scene.TileAt(0, 0)->placedObject);
  // The second object on one centre stays free.
  EXPECT_EQ(TypeOn(*scene.TileAt(9, 4)), MapItemType::Gate);

  // Opening again replaces everything, paths included.
  scene.editor->BuildMapFromData(fixture);
  // Without the clearing there would be four paths here, and ten items instead of five.
  EXPECT_EQ(scene.editor->pathPointManager->GetPathBuilders().size(), 2u);
  EXPECT_EQ(scene.editor->AssembleMap(), fixture);

  const MapSaveReport saved = scene.editor->SaveLevel("fixture");
  ASSERT_EQ(saved.outcome, MapSaveOutcome::Saved);
  const MapFileResult read = LoadMapFile(config, "fixture");
  // The message is evaluated only when the assertion fails, so errors[0] is never read from an
  // empty list.
  ASSERT_TRUE(read.errors.empty()) << read.errors[0].ToString();
  EXPECT_EQ(read.map, fixture);

  // Open what was saved, save it again: the same bytes.
  const std::string first = ReadFile(config / "maps" / "fixture.json");
  ASSERT_TRUE(scene.editor->OpenMap("fixture").empty());
  // The file exists by now; the second argument allows the save to replace it.
  ASSERT_EQ(scene.editor->SaveLevel("fixture", true).outcome, MapSaveOutcome::Saved);
  EXPECT_EQ(ReadFile(config / "maps" / "fixture.json"), first);

  // A level that names the map loads and passes every rule.
  testing::PointLevelAtMap(config, "1", "fixture");
  ConfigLoadResult loaded = LoadConfigFolder(config);
  ASSERT_TRUE(loaded.errors.empty()) << loaded.errors[0].ToString();
  EXPECT_EQ(loaded.config.levels.Levels[0].map, fixture);
  EXPECT_TRUE(ValidateGameConfig(loaded.config, loaded.sources).empty());
}

TEST(MapEditor, RefusesBadNamesPathsWithoutStartsAndBrokenMapsWritingNothing) {
  platform::testing::TemporaryFolder folder;
  EditorScene scene(folder.path());
  const struct {
    const char* name;
  } badNames[] = {{""}, {"../escape"}, {"my map"}, {"a/b"}, {"map.json"}};
  for (const auto& bad : badNames) {
    const MapSaveReport report = scene.editor->SaveLevel(bad.name);
    EXPECT_EQ(report.outcome, MapSaveOutcome::Refused) << bad.name;
    // The scene has no path yet, which is a fault of its own, but the name is judged first and is
    // the only thing reported.
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].key, editor_text::kNameInvalid);
  }

  // No path at all breaks the maps' rules.
  MapSaveReport report = scene.editor->SaveLevel("empty");
  EXPECT_EQ(report.outcome, MapSaveOutcome::Refused);
  ASSERT_FALSE(report.messages.empty());
  EXPECT_EQ(report.messages[0].key, editor_text::kMapBroken);

  // The first path of the scene, reported as Path_0 below. It has enough points, so the missing
  // start is the single complaint.
  PathPointBuilder& path = scene.editor->pathPointManager->AddNewPath();
  path.AddPoint({0.0f, 0.0f});
  path.AddPoint({3.0f, 0.0f});
  report = scene.editor->SaveLevel("nostart");
  EXPECT_EQ(report.outcome, MapSaveOutcome::Refused);
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_EQ(report.messages[0], (EditorMessage{editor_text::kPathNoStart, {"Path_0"}}));

  // With a start set, the earlier refusal no longer applies and the next one comes from the number
  // of points.
  path.SetStart({0.5f, 0.0f});
  path.RemoveLastPoint();  // one point is not a path
  report = scene.editor->SaveLevel("onepoint");
  EXPECT_EQ(report.outcome, MapSaveOutcome::Refused);
  EXPECT_EQ(report.messages[0].key, editor_text::kMapBroken);
  // Even the folder is absent, so a refusal comes before anything is created on disk.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "maps"));
}

TEST(MapEditor, TheNamePopupStaysOpenUntilASaveAndReplacesOnlyAfterAConfirm) {
  platform::testing::TemporaryFolder folder;
  EditorScene scene(folder.path());
  // A complete path makes the map itself valid, so that only the name can hold back the saves
  // below.
  PathPointBuilder& path = scene.editor->pathPointManager->AddNewPath();
  path.AddPoint({-8.0f, 0.0f});
  path.AddPoint({6.0f, 0.0f});
  path.SetStart({-7.0f, 0.0f});

  scene.Press(scene.editor->saveLevel);
  scene.world.StepFrames(20);
  ASSERT_TRUE(scene.popup->shown());
  scene.Press(scene.popup->submitButton);  // no name yet
  EXPECT_TRUE(scene.popup->shown());
  EXPECT_TRUE(scene.popup->gameObject().activeSelf());

  // The press on the button ended the edit: a press on the field starts it again.
  scene.Tap(engine::testing::UiDriver::CentreOf(scene.popup->nameLevelInput->gameObject()));
  scene.Type("my map");  // the space makes it no map name
  EXPECT_EQ(scene.popup->nameLevelInput->text(), "my map");
  scene.Press(scene.popup->submitButton);
  EXPECT_TRUE(scene.popup->shown());
  EXPECT_NE(scene.popup->messageText->text(), "");

  // Typing adds to the text in the field, so the refused name is removed first.
  scene.popup->nameLevelInput->SetText("");
  scene.Tap(engine::testing::UiDriver::CentreOf(scene.popup->nameLevelInput->gameObject()));
  scene.Type("my_map");
  scene.Press(scene.popup->submitButton);
  EXPECT_FALSE(scene.popup->shown());
  const std::filesystem::path file = folder.path() / "maps" / "my_map.json";
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string first = ReadFile(file);

  // A second save over it asks first.
  path.AddPoint({7.0f, 2.0f});
  scene.world.StepFrames(20);
  scene.Press(scene.editor->saveLevel);
  scene.world.StepFrames(20);
  // Nothing is typed this time: the field still holds my_map. The first submit only asks and
  // leaves the file alone; the second one confirms and writes.
  scene.Press(scene.popup->submitButton);
  EXPECT_TRUE(scene.popup->shown());
  EXPECT_EQ(ReadFile(file), first);
  scene.Press(scene.popup->submitButton);
  EXPECT_FALSE(scene.popup->shown());
  EXPECT_NE(ReadFile(file), first);
}

TEST(MapEditor, ABrokenMapFileOpensNothing) {
  platform::testing::TemporaryFolder folder;
  std::filesystem::create_directories(folder.path() / "maps");
  // Well-formed JSON of the wrong shape: a number where the list of items belongs.
  std::ofstream(folder.path() / "maps" / "bad.json") << "{\"mapItems\": 3}";
  EditorScene scene(folder.path());
  // Something to lose: the tree must still be there after the failed openings, so a map is read
  // and accepted before the current one is cleared.
  scene.Place(3, 3, MapItemType::Tree2);
  EXPECT_FALSE(scene.editor->OpenMap("bad").empty());
  EXPECT_FALSE(scene.editor->OpenMap("missing").empty());
  EXPECT_FALSE(scene.editor->OpenMap("../maps/bad").empty());
  EXPECT_EQ(scene.MapObjectCount(), 1);
}

}  // namespace
}  // namespace game
