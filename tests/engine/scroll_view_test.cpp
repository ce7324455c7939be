#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_mask.h"
#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

// A 400 x 300 viewport at (100, 100) on screen showing a 1000 x 900 content from its top-left.
class ScrollViewTest : public testing::UiFixture {
 protected:
  ScrollViewTest() {
    viewport = &Element("Scroll", {100, 100, 400, 300});
    viewport->gameObject().AddComponent<UiImage>();
    viewport->gameObject().AddComponent<RectMask>();
    scroll = &viewport->gameObject().AddComponent<ScrollView>();
    content = &RectTransform::Create(world, "Content", viewport);
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({1000, 900});
    content->SetAnchoredPosition({});
    scroll->SetContent(content);
    scroll->onValueChanged().AddListener([this](Vec2 at) { heard.push_back(at); });
  }

  // The content's top-left corner on screen.
  Vec2 ContentTopLeft() const { return content->GetWorldCorners()[3]; }

  // Drags by `by` in `steps` frames, then releases.
  void Drag(Vec2 from, Vec2 by, int steps) {
    pointer.Down(from);
    for (int i = 1; i <= steps; ++i)
      pointer.Move(from + by * (static_cast<float>(i) / steps));
    pointer.Up(from + by);
  }

  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  ScrollView* scroll = nullptr;
  std::vector<Vec2> heard;
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(ScrollViewTest, StartsAtTheTopLeftAndSetsNormalisedPositions) {
  ExpectNear(scroll->normalizedPosition(), {0, 1});
  scroll->SetNormalizedPosition({0.5f, 0.25f});
  ExpectNear(scroll->normalizedPosition(), {0.5f, 0.25f});
  // Half of the 600 spare pixels across; a quarter of the 600 spare pixels up from the bottom.
  ExpectNear(ContentTopLeft(), {100 - 300, 100 + 300 + 450});
  scroll->SetNormalizedPosition({2.0f, -1.0f});
  ExpectNear(scroll->normalizedPosition(), {1, 0});
  ASSERT_EQ(heard.size(), 2u);
  ExpectNear(heard[1], {1, 0});
}

TEST_F(ScrollViewTest, DragMovesTheContentAndClampsAtTheEdges) {
  scroll->SetInertia(false);
  Drag({300, 200}, {-200, 100}, 4);
  ExpectNear(ContentTopLeft(), {-100, 500});
  // Dragging past the left and top edges stops at them.
  Drag({300, 200}, {1000, -1000}, 4);
  ExpectNear(scroll->normalizedPosition(), {0, 1});
  Drag({300, 200}, {-5000, 5000}, 4);
  ExpectNear(scroll->normalizedPosition(), {1, 0});
  ExpectNear(content->GetWorldCorners()[1], {500, 100});
}

TEST_F(ScrollViewTest, ReleasedWithSpeedItGlidesSlowsAndStopsAtTheEdge) {
  Drag({450, 200}, {-120, 0}, 3);  // 40 pixels a frame: 2400 per second
  const float released = ContentTopLeft().x;
  world.StepFrames(5);
  const float gliding = ContentTopLeft().x;
  EXPECT_LT(gliding, released - 20.0f);
  EXPECT_GT(scroll->velocity().x, -2400.0f);
  world.StepFrames(600);
  EXPECT_EQ(scroll->velocity().x, 0.0f);
  EXPECT_GE(scroll->normalizedPosition().x, 0.0f);
  EXPECT_LE(scroll->normalizedPosition().x, 1.0f + 1e-4f);
  // A fling hard enough reaches the right edge and stops there.
  Drag({450, 200}, {-300, 0}, 2);
  world.StepFrames(600);
  EXPECT_NEAR(scroll->normalizedPosition().x, 1.0f, 1e-4f);
  EXPECT_EQ(scroll->velocity().x, 0.0f);
}

TEST_F(ScrollViewTest, PressCatchesAGlidingContent) {
  Drag({450, 200}, {-120, 0}, 3);
  pointer.Down({300, 200});
  EXPECT_EQ(scroll->velocity().x, 0.0f);
  const float caught = ContentTopLeft().x;
  world.StepFrames(10);
  EXPECT_EQ(ContentTopLeft().x, caught);
}

TEST_F(ScrollViewTest, LockedAxisAndSmallContentStayPut) {
  scroll->SetHorizontal(false);
  scroll->SetInertia(false);
  Drag({300, 200}, {-200, 100}, 4);
  ExpectNear(ContentTopLeft(), {100, 500});
  // Content smaller than the viewport rests at its top-left and reads 0.
  content->SetSizeDelta({200, 100});
  Drag({300, 350}, {50, -50}, 4);
  ExpectNear(ContentTopLeft(), {100, 400});
  ExpectNear(scroll->normalizedPosition(), {0, 0});
}

TEST_F(ScrollViewTest, DragOverAButtonScrollsInsteadOfClicking) {
  int clicks = 0;
  CountingButton("Row", {0, 700, 400, 100}, clicks, content);
  scroll->SetInertia(false);
  // Pressed on the row (screen y 200..300), dragged up.
  Drag({200, 250}, {0, 60}, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(ContentTopLeft().y, 460.0f, 1e-3f);
  pointer.Tap({200, 350});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
