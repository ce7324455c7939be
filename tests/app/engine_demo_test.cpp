/*
 * Loads the engine demo scene with input, physics and a headless 320 by 180 renderer, then checks
 * it from outside: once through a screenshot and the batch counts, once through a simulated press
 * on a sprite.
 */
#include "app/engine_demo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_world.h"

namespace app {
namespace {

class EngineDemo : public ::testing::Test {
 protected:
  // The systems are added before the scene loads, so they are in place when its objects are
  // created. The world owns them; input and render only point into it.
  EngineDemo() {
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    render = &world.AddSystem(engine::RenderSystem::CreateHeadless(320, 180));
    RegisterEngineDemo(world);
    world.LoadSceneNow(kEngineDemoScene);
  }

  engine::testing::TestWorld world;
  engine::Input* input = nullptr;
  engine::RenderSystem* render = nullptr;
};

TEST_F(EngineDemo, AHeadlessScreenshotIsAPngOfTheRequestedSizeShowingTheSprites) {
  world.StepFrames(60);
  // The process id keeps test processes that run at the same time from writing to the same
  // picture.
  const auto path = std::filesystem::temp_directory_path() /
                    ("gatehold-demo-" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(render->SaveScreenshot(world, path.string(), &error)) << error;
  const auto image = engine::LoadImage(path.string(), &error);
  // The picture is already in memory, so the file goes before an assertion can end the test.
  std::filesystem::remove(path);
  ASSERT_TRUE(image.has_value()) << error;
  EXPECT_EQ(image->width, 320);
  EXPECT_EQ(image->height, 180);
  std::set<std::uint32_t> colours;
  // Every third pixel both ways gives 107 x 60 = 6420 samples, plenty for a count above 50.
  for (int y = 0; y < image->height; y += 3) {
    for (int x = 0; x < image->width; x += 3)
      colours.insert(image->Pixel(x, y));
  }
  EXPECT_GT(colours.size(), 50u);  // floor, sprites and lines, not one flat colour
  // The floor, the movers and the lines share the atlas page: one batch.
  EXPECT_GE(render->lastItemCount(), static_cast<std::size_t>(kEngineDemoMovers) / 2);
  EXPECT_EQ(render->lastBatchCount(), 1);
}

TEST_F(EngineDemo, PressingAMoverTintsIt) {
  world.StepFrames(2);
  engine::SpriteRenderer* target = nullptr;
  for (engine::GameObject* root : world.roots()) {
    if (root->name() == "Mover") {
      target = root->GetComponent<engine::SpriteRenderer>();
      break;
    }
  }
  ASSERT_NE(target, nullptr);
  // Movers overlap: raise this one above the rest so the press is surely its own.
  target->SetSortingLayer(5);
  const engine::Camera* camera = engine::Camera::main(world);
  // The sprite's world position is turned into a screen point for the tap, and the next frame
  // handles it.
  input->Tap(camera->WorldToScreen(target->transform().position().xy()));
  world.StepFrames(1);
  // The tint is read from the material, so no pixels have to be compared.
  EXPECT_EQ(target->material().GetFloat("_Freeze"), 1.0f);
}

}  // namespace
}  // namespace app
