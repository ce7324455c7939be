#pragma once

// The shipped "LevelDesign" scene with a designer who works it through the real input and
// interface modules: taps on tiles where the camera shows them, presses on buttons where the
// interface draws them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/data/config/enum_names.h"
#include "game/editor/grid_manager.h"
#include "game/editor/level_design_camera_controller.h"
#include "game/editor/map_editor.h"
#include "game/editor/path_point_manager.h"
#include "game/editor/path_tools.h"
#include "game/editor/popup_map_name.h"
#include "game/editor/tile.h"
#include "game/scenes/level_design_scene.h"

namespace game::testing {

struct EditorScene {
  explicit EditorScene(const std::filesystem::path& configFolder = {}) {
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
    world.LoadScene(kLevelDesignScene,
                    [configFolder](engine::World& w) { BuildLevelDesignScene(w, configFolder); });
    world.StepFrames(2);
    editor = MapEditor::Instance(world);
    grid = editor->gridManager.get();
    camera = engine::Camera::main(world);
    controller = grid->cameraController.get();
    tools = editor->pathTools.get();
    popup = editor->popupMapName.get();
  }

  engine::Vec2 ScreenOf(engine::Vec2 position) const { return camera->WorldToScreen(position); }
  void Tap(engine::Vec2 screen) { driver.Tap(screen); }
  void TapWorld(engine::Vec2 position) { Tap(ScreenOf(position)); }
  void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    Tap(engine::testing::UiDriver::CentreOf(button->gameObject()));
  }
  // A button of the interface by its path under the editor's canvas ("Root/Palette/Gate").
  void Press(std::string_view path) {
    engine::GameObject* element = world.FindPath(std::string("EditorCanvas/") + std::string(path));
    ASSERT_NE(element, nullptr) << path;
    Tap(engine::testing::UiDriver::CentreOf(*element));
  }
  // A drag of the map by `delta` screen pixels from `from`, then time for the camera to settle.
  // Like any press on a tile, it selects the tile it starts on.
  void DragCamera(engine::Vec2 delta, engine::Vec2 from = {900.0f, 360.0f}) {
    driver.Down(from);
    driver.Move(from + delta);
    driver.Up(from + delta);
    world.StepFrames(90);
  }
  Tile* TileAt(int x, int y) {
    engine::GameObject* object =
        world.FindPath("Tiles/Tile_" + std::to_string(x) + "_" + std::to_string(y));
    return object == nullptr ? nullptr : object->GetComponent<Tile>();
  }
  void TapTile(int x, int y) {
    Tile* tile = TileAt(x, y);
    ASSERT_NE(tile, nullptr);
    TapWorld(tile->transform().position().xy());
  }
  // Selects the tile and picks the kind from the palette.
  void Place(int x, int y, MapItemType type) {
    TapTile(x, y);
    ASSERT_EQ(editor->selectedTile.get(), TileAt(x, y));
    Press(std::string("Root/Palette/") + std::string(EnumName(type)));
  }
  // Types `text` on the keyboard, a key at a time (letters, digits, space, "-", Shift "_").
  void Type(std::string_view text) {
    for (char c : text) {
      engine::Key key = c == ' ' ? engine::Key::Space : engine::Key::Minus;
      const bool shift = c == '_' || (c >= 'A' && c <= 'Z');
      if (c >= 'a' && c <= 'z') key = static_cast<engine::Key>(int(engine::Key::A) + (c - 'a'));
      if (c >= 'A' && c <= 'Z') key = static_cast<engine::Key>(int(engine::Key::A) + (c - 'A'));
      if (c >= '0' && c <= '9') key = static_cast<engine::Key>(int(engine::Key::Num0) + (c - '0'));
      if (shift) input->KeyPressed(engine::Key::LeftShift);
      input->KeyPressed(key);
      world.StepFrames(1);
      input->KeyReleased(key);
      if (shift) input->KeyReleased(engine::Key::LeftShift);
      world.StepFrames(1);
    }
  }
  int TileCount() const { return static_cast<int>(grid->Tiles().size()); }
  int MapObjectCount() const { return static_cast<int>(editor->AssembleMap().mapItems.size()); }

  engine::testing::TestWorld world;
  engine::testing::UiDriver driver{world};
  engine::Input* input = nullptr;
  MapEditor* editor = nullptr;
  GridManager* grid = nullptr;
  engine::Camera* camera = nullptr;
  LevelDesignCameraController* controller = nullptr;
  PathTools* tools = nullptr;
  PopupMapName* popup = nullptr;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of the shipped configuration, as a designer makes one to work on.
inline std::filesystem::path CopyConfig(const std::filesystem::path& folder) {
  const std::filesystem::path copy = folder / "config";
  std::filesystem::copy(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config", copy,
                        std::filesystem::copy_options::recursive);
  return copy;
}

// Edits levels/<level>.json of `config` to play maps/<map>.json, as a designer does by hand.
inline void PointLevelAtMap(const std::filesystem::path& config, const std::string& level,
                            const std::string& map) {
  const std::filesystem::path file = config / "levels" / (level + ".json");
  std::string text = ReadFile(file);
  const std::string from = "\"map\": \"" + level + "\"";
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), "\"map\": \"" + map + "\"");
  std::ofstream(file, std::ios::trunc) << text;
}

}  // namespace game::testing
