/*
 * Checks where layout groups put their children and how large a fitted panel becomes. Tests build
 * a panel with a group and some children, run the layout either at once through the rebuilder or
 * by stepping a frame, and compare corners relative to the panel. A size fitter on the same object
 * then takes its height from what the group asks for. The scroll test shows why the immediate
 * rebuild matters: a list must have its new height before it can scroll to its end.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/box_layout_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

class LayoutGroupTest : public testing::UiFixture {
 protected:
  // A panel whose top-left corner is at screen (100, 900), `size` big.
  RectTransform& Panel(Vec2 size) { return Element("Panel", {100, 900 - size.y, size.x, size.y}); }
  // Names the child by the number of children already there, so the first is "Child0".
  RectTransform& Child(RectTransform& parent, Vec2 size) {
    RectTransform& child = RectTransform::Create(
        world, "Child" + std::to_string(parent.transform().childCount()), &parent);
    child.SetSizeDelta(size);
    return child;
  }
  // A child's top-left corner relative to the panel's top-left corner, x right and y down.
  static Vec2 Offset(const RectTransform& panel, const RectTransform& child) {
    // Corner 3 is the top left and corner 0 the bottom left. Screen y grows upwards, so the y
    // subtraction is reversed to make offsets downwards positive.
    const Vec2 p = panel.GetWorldCorners()[3];
    const Vec2 c = child.GetWorldCorners()[3];
    return {c.x - p.x, p.y - c.y};
  }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalGroupStacksWithPaddingSpacingAndFitsItsHeight) {
  RectTransform& panel = Panel({300, 50});
  auto& group = panel.gameObject().AddComponent<VerticalLayoutGroup>();
  // The values are the two sides, 10 each, then 20 at the top and 5 at the bottom.
  group.SetPadding({10, 10, 20, 5});
  group.SetSpacing(4);
  group.SetExpandAcross(true);
  auto& fitter = panel.gameObject().AddComponent<ContentSizeFitter>();
  fitter.SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
  RectTransform& a = Child(panel, {100, 50});
  RectTransform& hidden = Child(panel, {100, 70});
  // An inactive child takes up neither its height nor a gap; with it the panel would be 74 higher.
  hidden.gameObject().SetActive(false);
  RectTransform& b = Child(panel, {120, 30});
  b.SetPivot({0, 0});  // pivots do not change where the group puts the rectangle
  RectTransform& c = Child(panel, {80, 20});

  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  ExpectNear(panel.size(), {300, 20 + 50 + 4 + 30 + 4 + 20 + 5});
  ExpectNear(Offset(panel, a), {10, 20});
  // 20 padding + 50 for the first child + 4 spacing = 74. The next one follows at 74 + 30 + 4 =
  // 108.
  ExpectNear(Offset(panel, b), {10, 74});
  ExpectNear(Offset(panel, c), {10, 108});
  // Expanding across replaces the child's own width of 80 with the inner width, 300 - 10 - 10. Its
  // height is kept.
  ExpectNear(c.size(), {280, 20});
  // The panel's pivot is its bottom-left corner, so it grew upwards from its bottom.
  EXPECT_NEAR(panel.GetWorldCorners()[0].y, 850.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, HorizontalGroupCentresItsRow) {
  RectTransform& panel = Panel({400, 100});
  auto& group = panel.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(10);
  group.SetChildAlignment(LayoutAlignment::MiddleCenter);
  RectTransform& a = Child(panel, {100, 40});
  RectTransform& b = Child(panel, {50, 60});
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // The row is 160 wide in 400: it starts at 120; each child centres in the height.
  ExpectNear(Offset(panel, a), {120, 30});
  // The second child starts after the first and the gap: 120 + 100 + 10 = 230. Its y is (100 - 60)
  // / 2 = 20.
  ExpectNear(Offset(panel, b), {230, 20});
}

TEST_F(LayoutGroupTest, GridFillsRowsOfAsManyCellsAsFit) {
  // Three cells need 3 * 100 + 2 * 10 = 320 and fit; a fourth would need 430.
  RectTransform& panel = Panel({340, 10});
  auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 50});
  grid.SetSpacing({10, 10});
  panel.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
      ContentSizeFitter::Fit::PreferredSize);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i)
    cells.push_back(&Child(panel, {20, 20}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(grid.ColumnCount(), 3);
  ExpectNear(panel.size(), {340, 3 * 50 + 2 * 10});
  // Index 4 is row 1, column 1: one cell and one gap in each direction, 110 and 60. Index 6 opens
  // row 2 at 2 * 60 = 120.
  ExpectNear(Offset(panel, *cells[4]), {110, 60});
  ExpectNear(Offset(panel, *cells[6]), {0, 120});
  // The grid imposes its cell size; the child's own 20 x 20 is ignored.
  ExpectNear(cells[6]->size(), {100, 50});

  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // With two columns, index 5 moves to row 2, column 1, and seven cells need four rows.
  ExpectNear(Offset(panel, *cells[5]), {110, 120});
  EXPECT_NEAR(panel.size().y, 4 * 50 + 3 * 10, 1e-3f);
}

TEST_F(LayoutGroupTest, ImmediateRebuildLetsAListScrollToARowJustAdded) {
  RectTransform& viewport = Element("Scroll", {100, 100, 300, 200});
  auto& scroll = viewport.gameObject().AddComponent<ScrollView>();
  RectTransform& content = RectTransform::Create(world, "Content", &viewport);
  // Anchored along the viewport's top edge and as wide as it, with the pivot at the top, so that
  // the content grows downwards as rows are added.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 0});
  content.SetAnchoredPosition({});
  content.gameObject().AddComponent<VerticalLayoutGroup>().SetExpandAcross(true);
  content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
      ContentSizeFitter::Fit::PreferredSize);
  scroll.SetContent(&content);
  for (int i = 0; i < 10; ++i)
    Child(content, {0, 50});

  // Gives the content its height of 10 * 50 = 500 now. Until then it is still 0 high, and the
  // scroll position below would have no range to work on.
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  // Position 0 is the bottom of the list. The content is 300 higher than the viewport, so it moves
  // by that much.
  scroll.SetVerticalNormalizedPosition(0.0f);
  // The last row now sits at the viewport's bottom.
  const RectTransform& last =
      *content.transform().GetChild(9).gameObject().GetComponent<RectTransform>();
  EXPECT_NEAR(last.GetWorldCorners()[0].y, 100.0f, 1e-3f);
  // The row was created with no width; the group stretched it to the content's.
  EXPECT_NEAR(last.size().x, 300.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, GroupsArrangeByThemselvesEachFrame) {
  RectTransform& panel = Panel({300, 300});
  panel.gameObject().AddComponent<VerticalLayoutGroup>();
  RectTransform& a = Child(panel, {100, 50});
  RectTransform& b = Child(panel, {100, 50});
  // No rebuild is requested here: an ordinary frame has to arrange the children.
  world.StepFrames(1);
  ExpectNear(Offset(panel, b), {0, 50});
  a.gameObject().SetActive(false);
  world.StepFrames(1);
  // The deactivated child gives up its room, so the second moves to the top.
  ExpectNear(Offset(panel, b), {0, 0});
}

}  // namespace
}  // namespace engine
