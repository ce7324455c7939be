/*
 * Checks where UI rectangles land in screen pixels, given their anchors, pivot, size delta and
 * anchored position. The parameterised layout test builds the same three elements for each screen
 * case, sets the screen size afterwards and compares world corners with pixels worked out by hand.
 * The canvas test covers the scale factor those pixels depend on. The remaining tests place single
 * panels and change a pivot, a parent's size or the transform, then look at what stays fixed and
 * what moves.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// Compares to a hundredth of a pixel, which absorbs float rounding from scales such as 2/3. A
// failure is reported at these shared lines, so `what` is needed to tell which check it came from.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// Three elements laid out on a canvas, measured in screen pixels on a given screen.
struct ScreenCase {
  // Becomes part of the gtest name, so it must be unique among the cases and free of spaces.
  const char* name;
  Vec2 screen;
  // Screen pixels per canvas unit. The expected corners already include it: at 2/3 the badge's
  // right edge of 1900 becomes about 1266.7.
  float scale;
  Vec2 cornerBadgeMin, cornerBadgeMax;  // anchored top-right, pivot top-right
  Vec2 footerMin, footerMax;            // stretched along the bottom half, inset 20 each side
  Vec2 centredMin, centredMax;          // centred, pivot at its left edge
};

class RectLayout : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(RectLayout, AnchorsAndPivotsAtScreenSize) {
  const ScreenCase& c = GetParam();
  RectTransform& root = canvas->rectTransform();
  // Both anchors and the pivot sit at the parent's top-right corner, so the offset is measured
  // inwards from there. On 1920 x 1080 the top-right is (1920 - 20, 1080 - 30) = (1900, 1050), and
  // taking off the 200 x 100 size gives (1700, 950).
  RectTransform& badge = RectTransform::Create(world, "Badge", &root);
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  badge.SetSizeDelta({200, 100});
  badge.SetAnchoredPosition({-20, -30});

  // With the anchors apart, the size delta is added to the anchored span instead of being the size
  // itself: 1920 - 40 = 1880 wide and 540 + 0 high. The middle pivot splits the missing 40 evenly,
  // giving x from 20 to 1900.
  RectTransform& footer = RectTransform::Create(world, "Footer", &root);
  footer.SetAnchors({0, 0}, {1, 0.5f});
  footer.SetPivot({0.5f, 0});
  footer.SetSizeDelta({-40, 0});
  footer.SetAnchoredPosition({0, 0});

  // No anchors are set here, so the expected corners rely on the default being the parent's
  // centre: the left edge is at 1920 / 2 + 10 = 970, and y runs 30 either side of 540.
  RectTransform& centred = RectTransform::Create(world, "Centred", &root);
  centred.SetPivot({0, 0.5f});
  centred.SetSizeDelta({300, 60});
  centred.SetAnchoredPosition({10, 0});

  // The elements exist before the size changes, so the corners come out right only if existing
  // rectangles follow the new screen.
  ui->SetScreenSize(c.screen);
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  auto expectRect = [](const RectTransform& rect, Vec2 min, Vec2 max) {
    // Corner 0 is the bottom-left and corner 2 the top-right, so for these unrotated elements they
    // are the minimum and maximum.
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], min, rect.gameObject().name().c_str());
    ExpectNear(corners[2], max, rect.gameObject().name().c_str());
  };
  expectRect(badge, c.cornerBadgeMin, c.cornerBadgeMax);
  expectRect(footer, c.footerMin, c.footerMax);
  expectRect(centred, c.centredMin, c.centredMax);
  // Anchored positions are what the layout was given, whatever the screen.
  ExpectNear(badge.anchoredPosition(), {-20, -30}, "badge anchored");
  ExpectNear(centred.anchoredPosition(), {10, 0}, "centred anchored");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RectLayout,
    ::testing::Values(
        ScreenCase{"reference",
                   {1920, 1080},
                   1.0f,
                   {1700, 950},
                   {1900, 1050},
                   {20, 0},
                   {1900, 540},
                   {970, 510},
                   {1270, 570}},
        // A wide phone gains width at the same height: the badge follows the right edge.
        ScreenCase{"wide",
                   {2400, 1080},
                   1.0f,
                   {2180, 950},
                   {2380, 1050},
                   {20, 0},
                   {2380, 540},
                   {1210, 510},
                   {1510, 570}},
        // A smaller screen of the same shape shrinks everything by two thirds.
        ScreenCase{"small",
                   {1280, 720},
                   2.0f / 3.0f,
                   {1700 * 2.0f / 3, 950 * 2.0f / 3},
                   {1900 * 2.0f / 3, 1050 * 2.0f / 3},
                   {20 * 2.0f / 3, 0},
                   {1900 * 2.0f / 3, 360},
                   {970 * 2.0f / 3, 340},
                   {1270 * 2.0f / 3, 380}}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen is twice the reference width and exactly its height. Factor 1 therefore follows the
// height and gives 1, factor 0 follows the width and gives 2, and 0.5 gives 2^0.5 * 1^0.5.
TEST(Canvas, MatchFactorBlendsWidthAndHeightInLogSpace) {
  const Vec2 reference = Canvas::kReferenceResolution;
  EXPECT_NEAR(Canvas::ScaleFor({3840, 1080}, reference, 1.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(Canvas::ScaleFor({3840, 1080}, reference, 0.0f), 2.0f, 1e-5f);
  // Halfway between doubling and staying: the geometric mean.
  EXPECT_NEAR(Canvas::ScaleFor({3840, 1080}, reference, 0.5f), std::sqrt(2.0f), 1e-5f);
  // A zero-sized screen has no usable ratio or logarithm, so the scale falls back to 1.
  EXPECT_EQ(Canvas::ScaleFor({0, 0}, reference, 1.0f), 1.0f);
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, PivotChangeKeepsAnchoredPositionAndMovesTheRect) {
  RectTransform& rect = Element("Panel", {100, 100, 200, 100});
  rect.SetPivot({1, 1});
  ExpectNear(rect.anchoredPosition(), {100, 100}, "anchored");
  // The pivot point stays at (100, 100) but is now the top-right corner, so the bottom-left lies
  // one full size away: (100 - 200, 100 - 100).
  ExpectNear(rect.GetWorldCorners()[0], {-100, 0}, "moved by the pivot");
}

TEST_F(RectTransformTest, ParentResizeKeepsChildAnchoredPositionAndStretchesChild) {
  RectTransform& panel = Element("Panel", {0, 0, 400, 400});
  RectTransform& bar = RectTransform::Create(world, "Bar", &panel);
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({-20, 50});
  bar.SetAnchoredPosition({0, -10});
  // The bar spans the panel's top edge, so its width becomes 600 - 20 = 580 while its height stays
  // 50. Its top is 300 - 10 = 290 and its right edge 300 + 580 / 2 = 590.
  panel.SetSizeDelta({600, 300});
  ExpectNear(bar.anchoredPosition(), {0, -10}, "anchored kept");
  ExpectNear(bar.size(), {580, 50}, "stretched");
  ExpectNear(bar.GetWorldCorners()[2], {590, 290}, "top-right follows the parent's top");
}

TEST_F(RectTransformTest, WorldMovesShowInTheAnchoredPosition) {
  RectTransform& rect = Element("Panel", {100, 100, 50, 50});
  rect.transform().SetPosition({300, 400});
  ExpectNear(rect.anchoredPosition(), {300, 400}, "anchored follows the transform");
}

TEST_F(RectTransformTest, ScreenPointToLocalPointUndoesRotationAndScale) {
  RectTransform& rect = Element("Dial", {960, 540, 100, 50});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({960, 540});
  rect.transform().SetLocalRotation(90.0f);
  rect.transform().SetLocalScale({2, 2, 1});
  Vec2 local;
  // The point is 40 pixels above the pivot. Undoing the quarter turn makes that (40, 0), and
  // undoing the doubling makes it (20, 0).
  ASSERT_TRUE(rect.ScreenPointToLocalPoint({960, 580}, local));
  ExpectNear(local, {20, 0}, "up on screen is the local x axis");
  // Turned a quarter and doubled, it reaches 100 pixels up and down and 50 left and right.
  EXPECT_TRUE(rect.ContainsScreenPoint({960 - 45, 540 + 95}));
  EXPECT_FALSE(rect.ContainsScreenPoint({960 + 95, 540}));

  // A zero scale flattens the rectangle to a point and cannot be inverted, so the conversion must
  // report failure.
  rect.transform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(rect.ScreenPointToLocalPoint({960, 580}, local));
}

}  // namespace
}  // namespace engine
