/*
 * Drives the editor's path tools as a user would, with button presses and taps at world positions,
 * and reads the resulting path back from the manager. The tool mode decides what a tap does: add a
 * point, place the start or, with the tools off, select a tile. A press on an existing point has
 * to become a drag, and removal works back from the last point to the path itself.
 */
#include "game/editor/path_tools.h"

#include <gtest/gtest.h>

#include "game/editor/path_point_builder.h"
#include "tests/game/editor/editor_fixture.h"

namespace game {
namespace {

using testing::EditorScene;

// ASSERT needs a void function, so the size is checked with EXPECT, and a path must exist for
// front() to be valid.
PathPointBuilder& Only(EditorScene& scene) {
  const auto paths = scene.editor->pathPointManager->GetPathBuilders();
  EXPECT_EQ(paths.size(), 1u);
  return *paths.front();
}

TEST(PathTools, TapsAddPointsAndPlaceTheStartAndNoTileIsSelected) {
  EditorScene scene;
  scene.Press(scene.tools->newPathButton);
  EXPECT_EQ(scene.tools->mode(), PathToolMode::Points);
  scene.TapWorld({-6.0f, 0.0f});
  scene.TapWorld({2.0f, -1.0f});
  scene.Press(scene.tools->startButton);
  scene.TapWorld({-5.0f, 0.0f});
  PathPointBuilder& path = Only(scene);
  EXPECT_EQ(path.GetPaths(), (Paths{{{-6.0f, 0.0f}, {2.0f, -1.0f}}, {-5.0f, 0.0f}, {}}));
  EXPECT_FALSE(scene.editor->selectedTile);
  // Three taps but a count of 2: the start is not one of the points.
  EXPECT_EQ(scene.tools->statusText->text(), "EDITOR_PATH_STATUS Path_0 2");

  // Off again: taps select tiles.
  scene.Press(scene.tools->startButton);
  scene.TapTile(4, 6);
  EXPECT_TRUE(scene.editor->selectedTile);
}

TEST(PathTools, APressOnAPointDragsItAndNotTheCamera) {
  EditorScene scene;
  scene.Press(scene.tools->newPathButton);
  scene.TapWorld({-6.0f, 0.0f});
  scene.TapWorld({0.0f, 0.0f});
  const engine::Vec3 camera = scene.controller->targetPosition();

  // Pressed a little off the point's centre, inside its circle, and moved over several frames.
  const engine::Vec2 from = scene.ScreenOf({0.1f, 0.1f});
  scene.driver.Down(from);
  scene.driver.Move(from + engine::Vec2{80.0f, 0.0f});
  scene.driver.Move(from + engine::Vec2{160.0f, 80.0f});
  scene.driver.Up(from + engine::Vec2{160.0f, 80.0f});
  PathPointBuilder& path = Only(scene);
  ASSERT_EQ(path.GetPaths().pathPoints.size(), 2u);
  // 80 pixels are one world unit here. The point takes the pointer's position and keeps no grab
  // offset: 0.1 + 160 / 80 = 2.1, and for y 0.1 + 80 / 80 = 1.1.
  EXPECT_NEAR(path.GetPaths().pathPoints[1].x, 2.1f, 1e-4f);
  EXPECT_NEAR(path.GetPaths().pathPoints[1].y, 1.1f, 1e-4f);
  EXPECT_EQ(scene.controller->targetPosition(), camera);

  // A whole drag within one frame moves the point too, and adds none.
  const engine::Vec2 at = scene.ScreenOf({-6.0f, 0.0f});
  // No frame runs between these three calls, so the pointer is already up when the tools next
  // update; looking only at a held pointer would miss the drag.
  scene.input->PointerPressed(at);
  scene.input->PointerMoved(at + engine::Vec2{0.0f, 80.0f});
  scene.input->PointerReleased(at + engine::Vec2{0.0f, 80.0f});
  scene.world.StepFrames(2);
  EXPECT_EQ(path.GetPaths().pathPoints.size(), 2u);
  EXPECT_NEAR(path.GetPaths().pathPoints[0].y, 1.0f, 1e-4f);
}

TEST(PathTools, RemovingPastTheFirstPointRemovesThePath) {
  EditorScene scene;
  scene.Press(scene.tools->newPathButton);
  scene.TapWorld({-6.0f, 0.0f});
  scene.Press(scene.tools->removeButton);
  // The first removal takes the point but leaves the empty path in place; it takes a second press
  // to remove the path.
  EXPECT_EQ(Only(scene).transform().childCount(), 0);
  scene.Press(scene.tools->removeButton);
  EXPECT_TRUE(scene.editor->pathPointManager->GetPathBuilders().empty());
  EXPECT_EQ(scene.tools->current(), nullptr);
  scene.Press(scene.tools->removeButton);  // nothing left: nothing happens
}

}  // namespace
}  // namespace game
