/*
 * Checks the two pure functions that place a marker on the screen and turn its arrow. Both tests
 * run tables of inputs and expected results, with no world or camera needed. Placement is given a
 * screen point, a behind-the-camera flag and the marker's half size; turning is given only a
 * direction.
 */
#include "game/battle_ui/marker_spot.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

constexpr engine::Vec2 kScreen{1000.0f, 500.0f};
// The bounds are the half size plus a margin of 50: 40 + 50 = 90 and 1000 - 90 = 910 across, 30 +
// 50 = 80 and 500 - 80 = 420 up.
constexpr engine::Vec2 kHalf{40.0f, 30.0f};  // inner rectangle: x in [90, 910], y in [80, 420]

TEST(MarkerSpot, PlacesInsideNudgedOrClampedToTheEdge) {
  struct Case {
    const char* name;
    engine::Vec2 point;
    bool behind;
    engine::Vec2 half;
    engine::Vec2 expected;
    bool onEdge;
  };
  // A point inside moves 10 pixels towards the centre, so x 300 becomes 310. From 80 the same
  // nudge gives 90, which is the bound itself and counts as the edge. Behind the camera, 300
  // mirrors to 700 and is nudged to 690, still reported as on the edge. With a half width of 600
  // the bounds cross, 650 against 350, and 650 is used.
  const Case cases[] = {
      {"at the centre (no direction)", {500, 250}, false, kHalf, {500, 250}, false},
      {"inside, nudged to the centre", {300, 250}, false, kHalf, {310, 250}, false},
      {"inside near the top", {500, 400}, false, kHalf, {500, 390}, false},
      {"off the left edge", {-200, 250}, false, kHalf, {90, 250}, true},
      {"off the right edge", {1500, 250}, false, kHalf, {910, 250}, true},
      {"below the screen", {500, -100}, false, kHalf, {500, 80}, true},
      {"above the screen", {500, 900}, false, kHalf, {500, 420}, true},
      {"on the margin is not strictly inside", {80, 250}, false, kHalf, {90, 250}, true},
      {"bottom-left corner", {-300, -300}, false, kHalf, {90, 80}, true},
      {"top-right corner", {2000, 1000}, false, kHalf, {910, 420}, true},
      {"behind the camera, mirrored", {300, 250}, true, kHalf, {690, 250}, true},
      {"behind the camera off the left", {-200, 250}, true, kHalf, {910, 250}, true},
      {"a marker wider than the screen: the lower bound wins",
       {500, 250},
       false,
       {600, 30},
       {650, 250},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MarkerSpot spot = PlaceMarkerOnScreen(c.point, c.behind, kScreen, c.half);
    EXPECT_NEAR(spot.position.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(spot.position.y, c.expected.y, 1e-3f);
    EXPECT_EQ(spot.onEdge, c.onEdge);
  }
}

TEST(MarkerSpot, TurnsTheArrowAlongTheDirectionAndKeepsItForTinyOnes) {
  struct Case {
    engine::Vec2 direction;
    std::optional<ArrowPose> expected;
  };
  // The unturned arrow points left, so the angle is the direction's own angle minus 180: for {1,
  // 1} that is 45 - 180 = -135. The offset is 80 long whatever the input's length, which gives 80
  // * 0.7071 = 56.5685 on each axis.
  const Case cases[] = {
      {{3, 0}, ArrowPose{-180.0f, {80, 0}}},
      {{0, 5}, ArrowPose{-90.0f, {0, 80}}},
      {{-2, 0}, ArrowPose{0.0f, {-80, 0}}},
      {{0, -1}, ArrowPose{-270.0f, {0, -80}}},
      {{1, 1}, ArrowPose{-135.0f, {56.5685f, 56.5685f}}},
      {{0, 0}, std::nullopt},
      {{1e-6f, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.direction.x << ", " << c.direction.y);
    const std::optional<ArrowPose> pose = TurnArrow(c.direction);
    // Has to be fatal: the lines below dereference both optionals.
    ASSERT_EQ(pose.has_value(), c.expected.has_value());
    if (!pose) continue;
    EXPECT_NEAR(pose->degrees, c.expected->degrees, 1e-3f);
    EXPECT_NEAR(pose->offset.x, c.expected->offset.x, 1e-3f);
    EXPECT_NEAR(pose->offset.y, c.expected->offset.y, 1e-3f);
  }
}

}  // namespace
}  // namespace game
