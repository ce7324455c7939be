/*
 * Drives a slider through its setters and a simulated pointer, then checks its value, the geometry
 * of its parts and its change events. The fixture's listener appends each announced value to a
 * list, so the tests can tell a silent change from a notified one. Pointer positions are screen
 * pixels, and the track runs from x = 100 to x = 300.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

// A 200 x 20 slider at (100, 100) on screen with a stretched fill and a handle.
class SliderTest : public testing::UiFixture {
 protected:
  SliderTest() {
    RectTransform& rect = Element("Slider", {100, 100, 200, 20});
    rect.gameObject().AddComponent<UiImage>();
    slider = &rect.gameObject().AddComponent<Slider>();
    fill = &RectTransform::Create(world, "Fill", &rect);
    fill->StretchToParent();
    handle = &RectTransform::Create(world, "Handle", &rect);
    handle->SetSizeDelta({10, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->onValueChanged().AddListener([this](float value) { heard.push_back(value); });
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValueMovesFillAndHandle) {
  // A quarter of the 200 pixel track is 50, so the fill ends and the handle centres at x = 150.
  slider->SetValue(0.25f);
  EXPECT_NEAR(fill->GetWorldCorners()[0].x, 100.0f, 1e-3f);
  EXPECT_NEAR(fill->GetWorldCorners()[2].x, 150.0f, 1e-3f);
  EXPECT_NEAR(testing::UiDriver::CentreOf(handle->gameObject()).x, 150.0f, 1e-3f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f}));
}

TEST_F(SliderTest, PressAndDragSetTheValueWithinTheRange) {
  slider->SetRange(0, 10);
  // (250 - 100) / 200 = 0.75 of the track, which is 7.5 in the range 0 to 10.
  pointer.Down({250, 110});
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
  pointer.Move({400, 110});
  EXPECT_EQ(slider->value(), 10.0f);
  pointer.Move({0, 110});
  EXPECT_EQ(slider->value(), 0.0f);
  // Releasing where the last move ended changes no value, so no fourth event is heard.
  pointer.Up({0, 110});
  EXPECT_EQ(heard, (std::vector<float>{7.5f, 10.0f, 0.0f}));
}

TEST_F(SliderTest, SetWithoutNotifyClampAndWholeNumbers) {
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(slider->value(), 0.5f);
  EXPECT_TRUE(heard.empty());
  // Clamped to the default maximum of 1 before the event goes out: listeners hear 1, not 3.
  slider->SetValue(3.0f);
  EXPECT_EQ(slider->value(), 1.0f);
  slider->SetValue(1.0f);  // unchanged: no event
  EXPECT_EQ(heard, (std::vector<float>{1.0f}));
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_EQ(slider->value(), 3.0f);
  EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-6f);
}

TEST_F(SliderTest, ReversedDirectionsReadFromTheOtherEnd) {
  slider->SetDirection(Slider::Direction::RightToLeft);
  // Measured from the right end: (300 - 250) / 200 = 0.25, with the fill covering x = 250 to 300.
  pointer.Tap({250, 110});
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(fill->GetWorldCorners()[0].x, 250.0f, 1e-3f);
  EXPECT_NEAR(fill->GetWorldCorners()[2].x, 300.0f, 1e-3f);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
  slider->SetInteractable(false);
  pointer.Down({250, 110});
  pointer.Move({280, 110});
  pointer.Up({280, 110});
  EXPECT_EQ(slider->value(), 0.0f);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
