/*
 * Checks how the battle camera is fitted to its background, zoomed, dragged and panned without
 * showing anything beyond the edges. The first test calls the two pure functions for size and
 * range; the others build a CameraFixture, queue wheel or pointer events in its input system and
 * step frames so that the camera takes them up. Zoom and range are tied together: a smaller view
 * leaves the camera more room to move. Several tests stop game time first, as the camera has to
 * answer in real time.
 */
#include "game/battle/camera_adjust.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

TEST(CameraAdjust, FitsTheHeightOfAWideBackgroundAndLeavesXFreedom) {
  const float aspect = 16.0f / 9.0f;
  // The background is given as half extents. Height 10 fits first, and the half width seen is then
  // 10 x 16/9 = 17.7778, within the 20 there is. For the tall one below, width decides: 8 / (16/9)
  // = 4.5.
  const float size = FitCameraSize({20, 10}, aspect);
  EXPECT_FLOAT_EQ(size, 10.0f);
  const CameraRange range = AllowedCameraRange({0, 0}, {20, 10}, size, aspect);
  EXPECT_NEAR(range.maxPos.x - range.minPos.x, 40.0f - 2.0f * 17.7778f, 1e-3f);
  EXPECT_EQ(range.minPos.y, range.maxPos.y);
  // A tall background fits its width instead.
  EXPECT_NEAR(FitCameraSize({8, 20}, aspect), 4.5f, 1e-5f);
}

struct CameraFixture : testing::BattleScene {
  CameraAdjust* adjust = nullptr;
  engine::Camera* camera = nullptr;
  engine::Input* input = nullptr;

  CameraFixture() : BattleScene(LevelData{}) {
    input = &world.AddSystem(std::make_unique<engine::Input>());
    engine::GameObject& root = *world.FindPath("Battle");
    engine::GameObject& background = world.CreateObject("Background", &root);
    engine::GameObject& eye = world.CreateObject("Camera", &root);
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<engine::Camera>();
    // Gives the 16:9 aspect the expected numbers rest on, so it is set before Init fits the
    // camera.
    camera->SetViewportSize(1600, 900);
    adjust = &eye.AddComponent<CameraAdjust>();
    adjust->backgroundRenderers = &background.AddComponent<engine::SpriteRenderer>();
    // Full size here, not half extents: 40 x 20 is the same background as {20, 10} in the first
    // test.
    adjust->backgroundSize = {40, 20};
    adjust->Init();
  }
};

TEST(CameraAdjust, StartsAtTheTopLeftAndZoomsOnlyWithinItsRange) {
  CameraFixture f;
  EXPECT_FLOAT_EQ(f.camera->orthographicSize(), 10.0f);
  // The leftmost centre that keeps the view inside: -20 + 17.7778 = -2.2222.
  EXPECT_NEAR(f.adjust->transform().position().x, -20.0f + 17.7778f, 1e-3f);
  EXPECT_EQ(f.adjust->transform().position().z, -10.0f);
  EXPECT_FLOAT_EQ(f.adjust->minZoom(), 5.0f);

  f.input->WheelScrolled({0, -10});  // out: stops at the fitted size
  f.world.StepFrames(1);
  EXPECT_FLOAT_EQ(f.camera->orthographicSize(), 10.0f);
  for (int i = 0; i < 5; ++i) {
    f.input->WheelScrolled({0, 2});
    f.world.StepFrames(1);
  }
  EXPECT_FLOAT_EQ(f.camera->orthographicSize(), 5.0f) << "in: stops at half of it";
  const CameraRange range = f.adjust->range();
  // At size 5 the view is 10 high on a background 20 high, which leaves the centre 5 units up and
  // down.
  EXPECT_LT(range.minPos.y, range.maxPos.y) << "zoomed in, it may move up and down too";
}

TEST(CameraAdjust, DragsPastTheThresholdOnlyAndKeepsWorkingWhilePaused) {
  CameraFixture f;
  f.world.time().SetTimeScale(0.0f);
  const engine::Vec3 start = f.adjust->transform().position();
  // A small wobble is a tap: the ring stays open and the camera stays.
  f.input->PointerPressed({800, 450});
  f.world.StepFrames(1);
  f.input->PointerMoved({803, 450});
  f.world.StepFrames(3);
  EXPECT_FALSE(f.adjust->isDragging());
  EXPECT_EQ(f.battle->closedRings, 0);
  // Dragging left moves the view right, within the range.
  for (int i = 1; i <= 30; ++i) {
    // The pointer ends 600 pixels left of the wobble. At 900 pixels for 20 units that is 13.3
    // units, more than the 4.44 the range allows, so the clamp is exercised too.
    f.input->PointerMoved({803.0f - 20.0f * static_cast<float>(i), 450});
    f.world.StepFrames(1);
  }
  EXPECT_TRUE(f.adjust->isDragging());
  EXPECT_GT(f.battle->closedRings, 0);
  EXPECT_GT(f.adjust->transform().position().x, start.x + 0.5f);
  EXPECT_LE(f.adjust->transform().position().x, f.adjust->range().maxPos.x + 1e-4f);
  EXPECT_EQ(f.adjust->transform().position().y, start.y);
  f.input->PointerReleased({200, 450});
  f.world.StepFrames(1);
  EXPECT_FALSE(f.adjust->isDragging());
}

TEST(CameraAdjust, TutorialPanClampsItsTargetAndRunsTheArrivalAction) {
  CameraFixture f;
  f.world.time().SetTimeScale(0.0f);
  f.adjust->active = false;
  int arrived = 0;
  // Both x = 100 and z = 0 must not be taken as they are: x is clamped to the range, and z stays
  // at the camera's -10.
  f.adjust->SetTarget({100, 0, 0}, [&] { ++arrived; });
  // Game time is stopped and the camera inactive, yet the pan arrives: it runs on real time and
  // apart from that flag.
  f.world.AdvanceRealTime(0.6);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(f.adjust->transform().position().x, f.adjust->range().maxPos.x, 1e-4f);
  EXPECT_EQ(f.adjust->transform().position().z, -10.0f);
}

}  // namespace
}  // namespace game
