/*
 * Checks how the camera controller limits and moves the view of the map editor. The first test
 * gives a bare controller background bounds directly and reads back the range it computes. The
 * others press and drag through the real scene, where a drag sets the target position and the
 * camera catches up with it over later frames. For this reason the target can be compared at once,
 * while the camera needs frames first and a looser tolerance.
 */
#include "game/editor/level_design_camera_controller.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/testing/test_world.h"
#include "tests/game/editor/editor_fixture.h"

namespace game {
namespace {

using testing::EditorScene;

TEST(LevelDesignCameraController, KeepsTheViewOverTheBackgroundOrCentredOnIt) {
  engine::testing::TestWorld world;
  engine::GameObject& eye = world.CreateObject("Main Camera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(4.5f);  // 16 x 9 at the default 1280 x 720
  auto& controller = eye.AddComponent<LevelDesignCameraController>();
  const struct {
    Bounds background;
    engine::Vec2 min;
    engine::Vec2 max;
  } cases[] = {
      {{{0, 0}, {9, 5}}, {-1.0f, -0.5f}, {1.0f, 0.5f}},   // larger both ways
      {{{2, 1}, {6, 3}}, {2.0f, 1.0f}, {2.0f, 1.0f}},     // smaller both ways: its centre
      {{{0, 0}, {12, 4}}, {-4.0f, 0.0f}, {4.0f, 0.0f}},   // wider but lower
      {{{0, 0}, {8, 4.5f}}, {0.0f, 0.0f}, {0.0f, 0.0f}},  // exactly the view
  };
  // The range is the background's half-size less the view's half-size (8 by 4.5), around the
  // background's centre: 9 - 8 gives 1 and 5 - 4.5 gives 0.5. A negative result collapses to the
  // centre, each axis on its own. One controller serves all cases, so each update must replace the
  // previous range.
  for (const auto& c : cases) {
    controller.UpdateCameraBounds(c.background);
    EXPECT_EQ(controller.minPos(), c.min);
    EXPECT_EQ(controller.maxPos(), c.max);
    // The update must also pull the target into the new range: in the second case the only
    // position left is (2, 1).
    const engine::Vec2 target = controller.targetPosition().xy();
    EXPECT_TRUE(target.x >= c.min.x && target.x <= c.max.x && target.y >= c.min.y &&
                target.y <= c.max.y);
  }
}

TEST(LevelDesignCameraController, ADragUnderTheThresholdNeverMovesTheCamera) {
  EditorScene scene;
  const engine::Vec3 start = scene.camera->transform().position();
  // 80 screen pixels a unit: 6 pixels are 0.075 units.
  const engine::Vec2 from{300.0f, 400.0f};
  scene.driver.Down(from);
  scene.driver.Move(from + engine::Vec2{6.0f, 0.0f});
  scene.driver.Up(from + engine::Vec2{6.0f, 0.0f});
  scene.world.StepFrames(30);
  EXPECT_FALSE(scene.controller->isDragging());
  EXPECT_EQ(scene.controller->targetPosition(), start);
  EXPECT_EQ(scene.camera->transform().position(), start);

  // 40 pixels are 0.5 units, enough to count as a drag. The map follows the pointer, so a drag to
  // the left moves the camera to the right.
  scene.DragCamera({-40.0f, 0.0f});
  EXPECT_NEAR(scene.controller->targetPosition().x, start.x + 0.5f, 1e-4f);
  EXPECT_NEAR(scene.camera->transform().position().x, start.x + 0.5f, 1e-3f);
  EXPECT_EQ(scene.camera->transform().position().z, start.z);
}

TEST(LevelDesignCameraController, ADragStopsAtTheEdgeAndARescaleClampsTheTarget) {
  EditorScene scene;
  // 800 pixels ask for 10 units, but the background is 18 wide and the view 16, which leaves 1
  // unit on each side.
  scene.DragCamera({-800.0f, 0.0f});
  EXPECT_FLOAT_EQ(scene.controller->targetPosition().x, scene.controller->maxPos().x);
  EXPECT_FLOAT_EQ(scene.controller->maxPos().x, 1.0f);

  // Narrower than the view: the range collapses on the centre, and so does the target.
  scene.Press(scene.grid->removeWidthMapButton);
  // One press is not enough: 18 / 1.1 is about 16.4, still wider than the view. The second gives
  // about 14.9.
  scene.Press(scene.grid->removeWidthMapButton);
  EXPECT_FLOAT_EQ(scene.controller->maxPos().x, 0.0f);
  EXPECT_FLOAT_EQ(scene.controller->targetPosition().x, 0.0f);
  scene.world.StepFrames(90);
  EXPECT_NEAR(scene.camera->transform().position().x, 0.0f, 1e-3f);
}

TEST(LevelDesignCameraController, APressOverTheInterfaceDragsNothing) {
  EditorScene scene;
  const engine::Vec3 start = scene.controller->targetPosition();
  const engine::Vec2 save =
      engine::testing::UiDriver::CentreOf(scene.editor->saveLevel->gameObject());
  // Where a drag begins decides: the pointer then leaves the button and travels 300 pixels over
  // the map, and the target still stays.
  scene.driver.Down(save);
  scene.driver.Move(save + engine::Vec2{300.0f, -200.0f});
  scene.driver.Up(save + engine::Vec2{300.0f, -200.0f});
  EXPECT_EQ(scene.controller->targetPosition(), start);
}

}  // namespace
}  // namespace game
