/*
 * Checks how the path manager turns configured paths into distances, start markers, point lookups
 * and timed direction lines. Each test fills a level's PathsList, builds a BattleScene over it and
 * hands the battle's own copy to SetPathPoints before querying the manager. Two tests also call
 * path_math directly, to check the plain arithmetic apart from the scene. Path lookups count from
 * one, while ShowNextWave and ShowDirection count from zero.
 */
#include "game/battle/path_manager.h"

#include <gtest/gtest.h>

#include "game/battle/path_math.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using testing::BattleScene;
using testing::MakePath;

TEST(PathManager, FillsDistancesToTheEndIntoThePathRecords) {
  // Distances add up backwards from the last point: (3, 4) to (3, 10) is 6, and the leg of 5
  // before it makes 11.
  EXPECT_EQ(path_math::DistancesToEnd({{0, 0}, {3, 4}, {3, 10}}),
            (std::vector<float>{11.0f, 6.0f, 0.0f}));
  EXPECT_TRUE(path_math::DistancesToEnd({}).empty());

  LevelData level;
  level.map.PathsList = {MakePath({{0, 0}, {3, 4}, {3, 10}})};
  BattleScene scene(level);
  scene.paths->SetPathPoints(scene.battle->level.map.PathsList);
  // The configuration record itself carries the distances, and so does the battle's copy.
  EXPECT_EQ(scene.battle->level.map.PathsList[0].DistanceFromPointToEnd,
            (std::vector<float>{11.0f, 6.0f, 0.0f}));
  // The last argument is the index of the point being walked to: (0, 2) to point 1 at (3, 4) is
  // sqrt(9 + 4) = 3.6056, plus the 6 stored for that point.
  EXPECT_NEAR(scene.paths->GetDistanceToEnd(1, {0, 2}, 1), 3.6056f + 6.0f, 1e-3f);
  EXPECT_NEAR(scene.paths->GetDistanceToEnd(1, {3, 8}, 2), 2.0f, 1e-5f);
}

TEST(PathManager, PlacesOneMarkerPerDistinctStart) {
  // The fourth start is a millionth off in y and still shares marker 0 with the first and third,
  // so starts match with a tolerance.
  std::vector<Paths> paths = {MakePath({{0, 0}, {1, 0}}), MakePath({{5, 5}, {6, 5}}),
                              MakePath({{0, 0}, {0, 1}}), MakePath({{0, 0.000001f}, {0, 2}})};
  const path_math::MarkerPlacement placement = path_math::PlaceMarkers(paths);
  EXPECT_EQ(placement.markers, (std::vector<engine::Vec2>{{0, 0}, {5, 5}}));
  EXPECT_EQ(placement.markerOfPath, (std::vector<int>{0, 1, 0, 0}));

  LevelData level;
  level.map.PathsList = paths;
  BattleScene scene(level);
  scene.paths->SetPathPoints(scene.battle->level.map.PathsList);
  ASSERT_EQ(scene.paths->nextWaveCount(), 2);
  NextWaveView* shared = scene.paths->GetNextWaveByIndex(0);
  EXPECT_FALSE(shared->shown());
  scene.paths->ShowNextWave(2, 3.0f);  // a wave on the third path shows the first marker
  EXPECT_TRUE(shared->shown());
  EXPECT_FALSE(scene.paths->GetNextWaveByIndex(1)->shown());
  EXPECT_EQ(shared->transform().position(), (engine::Vec3{0, 0, 0}));
  scene.paths->HideNextWaves();
  EXPECT_FALSE(shared->shown());
}

TEST(PathManager, LooksUpPathsByOneBasedNumber) {
  LevelData level;
  level.map.PathsList = {MakePath({{1, 1}, {2, 2}}), MakePath({{7, 7}, {8, 8}})};
  BattleScene scene(level);
  scene.paths->SetPathPoints(scene.battle->level.map.PathsList);
  EXPECT_EQ(scene.paths->GetStartPosition(0), (engine::Vec2{1, 1}));
  // Numbers 0 and 1 both give the first path's start, whereas GetPaths reads 0 as an empty path.
  EXPECT_EQ(scene.paths->GetStartPosition(1), (engine::Vec2{1, 1}));
  EXPECT_EQ(scene.paths->GetStartPosition(2), (engine::Vec2{7, 7}));
  EXPECT_EQ(scene.paths->GetPaths(2).back(), (engine::Vec2{8, 8}));
  // A bad number in the data reads as an empty path instead of running off the list.
  EXPECT_TRUE(scene.paths->GetPaths(3).empty());
  EXPECT_TRUE(scene.paths->GetPaths(0).empty());
  EXPECT_NE(scene.world.FindPath("Battle/Paths/pathParent1/PathPoint_1"), nullptr);
  EXPECT_NE(scene.world.FindPath("Battle/Paths/direction0"), nullptr);
}

TEST(PathManager, DirectionLineHidesAfterFourSecondsOfGameTimeAndRestartsWhenShownAgain) {
  LevelData level;
  level.map.PathsList = {MakePath({{0, 0}, {4, 0}})};
  BattleScene scene(level);
  scene.paths->SetPathPoints(scene.battle->level.map.PathsList);
  std::vector<int> shown;
  auto subscription = scene.paths->onDirectionShown().Add([&](int i) { shown.push_back(i); });
  EXPECT_FALSE(scene.paths->directionShown(0));

  // Shown while time stands still: no time passes for it.
  scene.world.time().SetTimeScale(0.0f);
  scene.paths->ShowDirection(0);
  scene.world.AdvanceRealTime(10.0);
  EXPECT_TRUE(scene.paths->directionShown(0));

  scene.world.time().SetTimeScale(1.0f);
  scene.world.StepFixed(150);  // 3 s
  EXPECT_TRUE(scene.paths->directionShown(0));
  scene.paths->ShowDirection(0);  // shown again: a full 4 s from now
  // Six seconds after the first show but three after the second: a timer left from the first would
  // already have hidden the line.
  scene.world.StepFixed(150);
  EXPECT_TRUE(scene.paths->directionShown(0));
  scene.world.StepFixed(55);
  EXPECT_FALSE(scene.paths->directionShown(0));
  // Showing a line that is already visible raises the event again, hence two entries.
  EXPECT_EQ(shown, (std::vector<int>{0, 0}));

  scene.paths->ShowDirection(0);
  scene.paths->HideAllDirection();
  EXPECT_FALSE(scene.paths->directionShown(0));
}

}  // namespace
}  // namespace game
