/*
 * Runs the path builder and its manager in a bare test world: a record goes in through
 * SetPathPoints, becomes child objects plus a start marker, and is read back through GetPaths. The
 * child transforms hold the path's data, so the tests also reorder and move those objects and
 * expect the record to follow. Each test makes its own PathScene, so path numbers and markers
 * start afresh.
 */
#include "game/editor/path_point_builder.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "game/editor/path_point_manager.h"

namespace game {
namespace {

struct PathScene {
  engine::testing::TestWorld world;
  // Must stay below world: members are initialised in declaration order, and this one creates its
  // object in that world.
  PathPointManager& manager = world.CreateObject("Paths").AddComponent<PathPointManager>();
};

TEST(PathPointBuilder, TurnsItsChildPointsIntoAPathAndBack) {
  PathScene scene;
  PathPointBuilder& path = scene.manager.AddNewPath();
  EXPECT_EQ(path.gameObject().name(), "Path_0");
  EXPECT_EQ(scene.manager.AddNewPath().gameObject().name(), "Path_1");

  // The start (-8, 2) equals none of the points, so mixing up the marker and a point would break
  // the comparison.
  const Paths record{{{-9.0f, 2.0f}, {-4.0f, 2.0f}, {-4.0f, -2.0f}}, {-8.0f, 2.0f}, {}};
  path.SetPathPoints(record);
  EXPECT_EQ(path.GetPaths(), record);
  ASSERT_EQ(path.transform().childCount(), 3);
  EXPECT_EQ(path.transform().GetChild(1).gameObject().name(), "PathPoint_1");
  // The start marker is a root of the scene, never one of the points.
  ASSERT_TRUE(path.startPoint);
  EXPECT_EQ(path.startPoint->name(), "startPoint");
  EXPECT_EQ(path.startPoint->transform().parent(), nullptr);

  // Set again: the old points and the old marker go.
  const Paths shorter{{{1.0f, 1.0f}, {2.0f, 2.0f}}, {1.5f, 1.0f}, {}};
  path.SetPathPoints(shorter);
  EXPECT_EQ(path.GetPaths(), shorter);
  // Counted rather than looked up by name, because a lookup would also succeed with a stale second
  // marker left behind.
  int markers = 0;
  for (const engine::GameObject* root : scene.world.roots())
    markers += root->name() == "startPoint" ? 1 : 0;
  EXPECT_EQ(markers, 1);
}

TEST(PathPointBuilder, ReorderedChildrenReorderThePath) {
  PathScene scene;
  PathPointBuilder& path = scene.manager.AddNewPath();
  path.SetPathPoints({{{0, 0}, {1, 0}, {2, 0}}, {0, 0}, {}});
  // The last child goes to the front, so points 0, 1, 2 read back as 2, 0, 1: sibling order
  // decides, not creation order.
  path.transform().GetChild(2).SetSiblingIndex(0);
  EXPECT_EQ(path.GetPaths().pathPoints, (std::vector<Vector2>{{2, 0}, {0, 0}, {1, 0}}));
  // Moving a point object moves the path.
  path.transform().GetChild(1).SetPosition({5.0f, 5.0f, 0.0f});
  EXPECT_EQ(path.GetPaths().pathPoints[1], (Vector2{5, 5}));
}

TEST(PathPointBuilder, AnEmptyBuilderGivesAnEmptyPath) {
  PathScene scene;
  PathPointBuilder& path = scene.manager.AddNewPath();
  EXPECT_FALSE(path.hasStart());
  EXPECT_TRUE(path.GetPaths().pathPoints.empty());
  EXPECT_FALSE(path.RemoveLastPoint());
}

TEST(PathPointBuilder, PositionsMoveOnlyThePointsBothListsHave) {
  PathScene scene;
  PathPointBuilder& path = scene.manager.AddNewPath();
  path.SetPathPoints({{{0, 0}, {1, 0}}, {0, 0}, {}});
  // Two points, three positions: (6, 6) has no point to move and is dropped, not turned into a
  // third point.
  path.SetPathPositions({{4, 4}, {5, 5}, {6, 6}});
  EXPECT_EQ(path.PathPositions(), (std::vector<Vector2>{{4, 4}, {5, 5}}));
  // The other way round, the point without a new position keeps (5, 5) from the call before.
  path.SetPathPositions({{7, 7}});
  EXPECT_EQ(path.PathPositions(), (std::vector<Vector2>{{7, 7}, {5, 5}}));
}

TEST(PathPointManager, RemovingPathsTakesTheirStartMarkersAlong) {
  PathScene scene;
  PathPointBuilder& first = scene.manager.AddNewPath();
  first.SetPathPoints({{{0, 0}, {1, 0}}, {0, 0}, {}});
  scene.manager.AddNewPath().SetPathPoints({{{0, 1}, {1, 1}}, {0, 1}, {}});
  ASSERT_NE(scene.world.Find("startPoint"), nullptr);
  scene.manager.RemovePath(first);
  ASSERT_EQ(scene.manager.GetPathBuilders().size(), 1u);
  // Both paths have a start marker of the same name, so the survivor is recognised by its start
  // position, (0, 1).
  EXPECT_EQ(scene.manager.GetPathBuilders()[0]->GetPaths().startPaths, (Vector2{0, 1}));
  scene.manager.RemoveAllPaths();
  EXPECT_TRUE(scene.manager.GetPathBuilders().empty());
  EXPECT_EQ(scene.world.Find("startPoint"), nullptr);
}

}  // namespace
}  // namespace game
