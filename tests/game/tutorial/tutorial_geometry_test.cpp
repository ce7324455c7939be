/*
 * Checks the tutorial's layout arithmetic and its choice of starting step with plain numbers,
 * without a world or a scene. The mask tests go from corner points to a hole and from a hole to
 * four panels given as canvas fractions. The guide and bubble tests place the speaker and limit
 * the text width, and the entry tests map level, progress and the finished flag to a lesson and
 * its first step.
 */
#include "game/tutorial/tutorial_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "game/tutorial/tutorial_entry.h"
#include "game/tutorial/tutorial_steps.h"

namespace game::tutorial {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST(TutorialMask, ResetCoversTheWholeCanvasWithTheTopPanel) {
  const MaskAnchors mask = ResetMaskAnchors();
  EXPECT_EQ(mask.top, (PanelAnchors{{0, 0}, {1, 1}}));
  // With no hole to leave open, one full panel is enough and the other three shrink to nothing, so
  // no area is darkened twice.
  for (const PanelAnchors& collapsed : {mask.bottom, mask.left, mask.right})
    EXPECT_EQ(collapsed, (PanelAnchors{{0, 0}, {0, 0}}));
}

TEST(TutorialMask, CutGrowsTheHoleByThePaddingAndClampsItToTheCanvas) {
  // A 1000 x 500 canvas centred on its origin.
  const Vec2 min{-500, -250};
  const Vec2 size{1000, 500};
  struct Case {
    Hole hole;
    float padding;
    float left, right, bottom, top;
  };
  // Worked for the first row: left is (-100 - 30 + 500) / 1000 = 0.37 and bottom is (-50 - 30 +
  // 250) / 500 = 0.34. The padding is in canvas units, so it becomes a larger fraction on the
  // shorter axis.
  const std::array<Case, 3> cases{{
      // A hole in the middle: 30 units of padding on each side.
      {{-100, 100, -50, 50}, 30, 0.37f, 0.63f, 0.34f, 0.66f},
      // Past the left and bottom edges: clamped to 0.
      {{-600, -400, -300, -200}, 30, 0.0f, 0.13f, 0.0f, 0.16f},
      // Past the right and top edges: clamped to 1.
      {{450, 700, 200, 400}, 0, 0.95f, 1.0f, 0.9f, 1.0f},
  }};
  for (const Case& c : cases) {
    const MaskAnchors mask = CutMaskAnchors(c.hole, min, size, c.padding);
    // The top and bottom panels meet the hole's upper and lower edges, while the side panels fill
    // only the band between them. Shared edges must agree, or a gap would open or two panels would
    // overlap.
    EXPECT_NEAR(mask.top.min.y, c.top, 1e-5f);
    EXPECT_EQ(mask.top.max, (Vec2{1, 1}));
    EXPECT_NEAR(mask.bottom.max.y, c.bottom, 1e-5f);
    EXPECT_NEAR(mask.left.min.y, c.bottom, 1e-5f);
    EXPECT_NEAR(mask.left.max.x, c.left, 1e-5f);
    EXPECT_NEAR(mask.left.max.y, c.top, 1e-5f);
    EXPECT_NEAR(mask.right.min.x, c.right, 1e-5f);
    EXPECT_EQ(mask.right.max.x, 1.0f);
  }
}

TEST(TutorialMask, HoleAroundSkipsCornersBehindTheCamera) {
  const auto identity = [](Vec2 p) { return p; };
  // The third point has a negative depth. If it counted, the hole would stretch to -500 on both
  // axes.
  const std::vector<Vec3> mixed{{10, 20, 5}, {40, 60, 5}, {-500, -500, -1}};
  const std::optional<Hole> hole = HoleAround(mixed, identity);
  ASSERT_TRUE(hole.has_value());
  EXPECT_EQ(hole->left, 10);
  EXPECT_EQ(hole->right, 40);
  EXPECT_EQ(hole->bottom, 20);
  EXPECT_EQ(hole->top, 60);

  // With every point behind the camera there is nothing to surround, so the result is empty and
  // not a hole of zero size.
  const std::vector<Vec3> behind{{10, 20, -0.1f}, {40, 60, -3}};
  EXPECT_FALSE(HoleAround(behind, identity).has_value());
}

TEST(TutorialGuide, SpotAndFacingByPositionInBothTutorials) {
  const float width = 1000;
  struct Case {
    VuzuvPosition position;
    GuideRules rules;
    GuideSpot spot;
  };
  // Zero is a separate position, not another spelling of Left: at home the two share a spot but
  // face opposite ways.
  const auto zero = static_cast<VuzuvPosition>(0);
  // On a width of 1000 the side spots lie 150 units from the edges, at 150 and 850. Facing 1 and
  // -1 are mirror images.
  const std::array<Case, 8> cases{{
      {zero, GuideRules::Battle, {150, 1}},
      {VuzuvPosition::Left, GuideRules::Battle, {150, 1}},
      {VuzuvPosition::Right, GuideRules::Battle, {850, -1}},
      {VuzuvPosition::Center, GuideRules::Battle, {500, 1}},
      {zero, GuideRules::Home, {150, -1}},
      {VuzuvPosition::Left, GuideRules::Home, {150, 1}},
      {VuzuvPosition::Right, GuideRules::Home, {850, -1}},
      // At home there is no middle spot: Center stands left, mirrored.
      {VuzuvPosition::Center, GuideRules::Home, {150, -1}},
  }};
  for (const Case& c : cases) {
    const GuideSpot spot = GuideSpotFor(c.position, width, c.rules);
    EXPECT_FLOAT_EQ(spot.x, c.spot.x) << static_cast<int>(c.position);
    EXPECT_EQ(spot.facing, c.spot.facing) << static_cast<int>(c.position);
  }
  // The middle is whole canvas units.
  EXPECT_EQ(GuideSpotFor(VuzuvPosition::Center, 1001, GuideRules::Battle).x, 500);
}

TEST(TutorialBubble, WidthIsCappedBySmallStepsOrTheCommonCap) {
  // Step 21 is in the small list and is capped at 400, while step 20 gets the common 600. The cap
  // never widens a bubble: 550 stays 550.
  EXPECT_EQ(BubbleWidth(650, BubbleCap(21, kSmallSizeOfTextPanel)), 400);
  EXPECT_EQ(BubbleWidth(650, BubbleCap(20, kSmallSizeOfTextPanel)), 600);
  EXPECT_EQ(BubbleWidth(550, BubbleCap(20, kSmallSizeOfTextPanel)), 550);
}

TEST(BattleTutorialEntry, LevelProgressAndFinishChooseTheEntry) {
  struct Case {
    const char* level;
    int progress;
    bool finished;
    BattleEntry entry;
  };
  // Level "0" starts the tutorial even for a finished player. Levels "5" and "6" need exactly
  // progress 3 and 5, and the finished flag shuts out level "5", whereas level "11" still opens
  // for a finished player until progress reaches 11.
  const std::array<Case, 11> cases{{
      {"0", 0, false, BattleEntry::Init},
      {"0", 11, true, BattleEntry::Init},
      {"11", 10, true, BattleEntry::InitLevel11},
      {"11", 11, true, BattleEntry::None},
      {"5", 3, false, BattleEntry::InitWithoutLock},
      {"5", 3, true, BattleEntry::None},
      {"5", 4, false, BattleEntry::None},
      {"6", 5, false, BattleEntry::InitWithoutLock},
      {"6", 3, false, BattleEntry::None},
      {"1", 0, false, BattleEntry::None},
      {"12", 3, false, BattleEntry::None},
  }};
  for (const Case& c : cases)
    EXPECT_EQ(ChooseBattleEntry(c.level, c.progress, c.finished), c.entry)
        << c.level << " at " << c.progress;
}

TEST(BattleTutorialEntry, FirstStepOfEachLesson) {
  // The argument is the saved progress, not the level. Progress 4 has no lesson and gives -1,
  // which must not be used as a step index.
  EXPECT_EQ(LessonFirstStep(3), 21);
  EXPECT_EQ(LessonFirstStep(5), 28);
  EXPECT_EQ(LessonFirstStep(4), -1);
  EXPECT_EQ(Level11FirstStep(true, 7), 33);
  EXPECT_EQ(Level11FirstStep(false, 2), 33);
  // Three is the turning point when the first argument is false: 2 still begins at step 33, 3
  // skips to step 34.
  EXPECT_EQ(Level11FirstStep(false, 3), 34);
}

}  // namespace
}  // namespace game::tutorial
