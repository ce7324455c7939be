/*
 * Builds the level design scene from the shipped configuration with no window, opens map "1" in
 * its editor and captures one frame. The picture is then read at a few points, which come from the
 * live save button and from tile objects projected through the scene's camera, so the checks
 * follow the layout when it moves. Where no headless renderer can be created the test is skipped.
 */
#include "game/scenes/level_design_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/editor/map_editor.h"
#include "game/editor/tile.h"

namespace game {
namespace {

struct Rgb {
  int r, g, b;
};

// The point must lie inside the image, as nothing is clamped here. In a picture 720 high, y 0
// reads row 719 and y 719 reads row 0.
Rgb At(const engine::Image& image, engine::Vec2 screen) {
  // Screen points have y up; the image's rows run top to bottom.
  const std::uint32_t pixel =
      image.Pixel(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  // Red sits in the top byte and the lowest byte is dropped: 0xC8A01EFF gives 200, 160, 30.
  return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff),
          static_cast<int>((pixel >> 8) & 0xff)};
}

TEST(LevelDesignScene, PictureOfTheShippedMapUnderTheGrid) {
  engine::testing::TestWorld world;
  world.AddSystem(std::make_unique<engine::Input>());
  world.AddSystem(std::make_unique<engine::Physics2D>(world));
  std::unique_ptr<engine::RenderSystem> headless = engine::RenderSystem::CreateHeadless(1280, 720);
  if (headless == nullptr) GTEST_SKIP() << "no headless renderer";
  engine::RenderSystem& render = world.AddSystem(std::move(headless));
  std::string error;
  // Text and strings may fail to load without stopping the test, because its checks read only
  // colours.
  if (auto text = engine::TextRenderer::Create(error)) world.AddSystem(std::move(text));
  world.AddSystem(std::make_unique<engine::UiSystem>());
  if (auto strings = engine::Localization::Load(
          (std::filesystem::path(GATEHOLD_SOURCE_DIR) / engine::Localization::kTablePath).string(),
          error)) {
    world.AddSystem(std::move(strings));
  }
  const std::filesystem::path config =
      std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config";
  world.LoadScene(kLevelDesignScene,
                  [&config](engine::World& w) { BuildLevelDesignScene(w, config); });
  MapEditor* editor = MapEditor::Instance(world);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->OpenMap("1").empty());
  world.StepFrames(30);

  const engine::Image picture = render.Capture(world);
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(engine::SavePng(picture, "level_design_headless.png", &error)) << error;

  // The save button is gold.
  const Rgb save =
      At(picture, engine::testing::UiDriver::CentreOf(editor->saveLevel->gameObject()) +
                      engine::Vec2{-45.0f, -8.0f});
  // A white or grey button has equal channels, so the comparison with blue rejects it even where
  // red is bright enough.
  EXPECT_GT(save.r, 180);
  EXPECT_GT(save.r, save.b + 60);
  // Two neighbouring tiles of the grass are the checkerboard's two tints.
  const engine::Camera* camera = engine::Camera::main(world);
  auto tile = [&](int x, int y) {
    engine::GameObject* object =
        world.FindPath("Tiles/Tile_" + std::to_string(x) + "_" + std::to_string(y));
    return At(picture, camera->WorldToScreen(object->transform().position().xy()));
  };
  // The two tiles differ by one in x alone, so they fall on opposite tints.
  const Rgb light = tile(1, 7);
  const Rgb dark = tile(2, 7);
  EXPECT_GT(light.g, dark.g + 5) << light.g << " " << dark.g;
}

}  // namespace
}  // namespace game
