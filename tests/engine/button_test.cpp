/*
 * Sends simulated pointer input through the UI fixture and checks when a button clicks, how its
 * listeners run and which tint its graphic shows. A click needs a press and a release on the same
 * button, with no drag in between, and the button must be active, enabled, interactable and
 * uncovered at that point. The table of ignored presses breaks one of these conditions per case
 * and then taps the same spot. The listener tests change the list, or destroy the button, while a
 * click is being delivered.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class ButtonTest : public UiFixture {};

// One reason for a press to be ignored. `spoil` runs after the button is made and before the tap,
// and gets the fixture so that it can add parents or covers.
struct IgnoredPressCase {
  const char* name;
  std::function<void(ButtonTest&, Button&)> spoil;
};

class ButtonIgnoresPress : public ButtonTest,
                           public ::testing::WithParamInterface<IgnoredPressCase> {};

// The tap at (150, 150) lies inside the button's 100 to 300 by 100 to 200 area, so without `spoil`
// it would click.
TEST_P(ButtonIgnoresPress, PressDoesNothing) {
  int clicks = 0;
  Button& button = CountingButton("Button", {100, 100, 200, 100}, clicks);
  GetParam().spoil(*this, button);
  pointer.Tap({150, 150});
  EXPECT_EQ(clicks, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonIgnoresPress,
    ::testing::Values(
        IgnoredPressCase{"Inactive",
                         [](ButtonTest&, Button& b) { b.gameObject().SetActive(false); }},
        IgnoredPressCase{"InactiveParent",
                         [](ButtonTest& t, Button& b) {
                           RectTransform& parent = t.Element("Parent", {0, 0, 1920, 1080});
                           b.transform().SetParent(&parent.transform());
                           // The button's own active flag stays on; the press must be refused
                           // because of the parent alone.
                           parent.gameObject().SetActive(false);
                         }},
        IgnoredPressCase{"Disabled", [](ButtonTest&, Button& b) { b.SetEnabled(false); }},
        IgnoredPressCase{"NotInteractable",
                         [](ButtonTest&, Button& b) { b.SetInteractable(false); }},
        IgnoredPressCase{"GroupNotInteractable",
                         [](ButtonTest& t, Button& b) {
                           RectTransform& parent = t.Element("Parent", {0, 0, 1920, 1080});
                           b.transform().SetParent(&parent.transform());
                           // The button itself stays interactable, so only the group above it can
                           // block the press.
                           parent.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
                         }},
        IgnoredPressCase{"Covered",
                         [](ButtonTest& t, Button&) {
                           // Covers 120 to 220 on both axes, which includes the tap point. It is
                           // made after the button and so lies above it.
                           t.Box("Cover", {120, 120, 100, 100});
                         }},
        IgnoredPressCase{"CoveredByLaterCanvas",
                         [](ButtonTest& t, Button&) {
                           // The cover sits in a canvas of its own, so it is the order of the
                           // canvases, not that of siblings, that puts it on top.
                           Canvas& top = Canvas::Create(t.world, "Top");
                           t.Box("Cover", {0, 0, 400, 400}, &top.rectTransform());
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverTheButton) {
  int clicks = 0;
  CountingButton("Button", {100, 100, 200, 100}, clicks);
  pointer.Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  // Released elsewhere: no click, even though the press was on it.
  pointer.Down({150, 150});
  pointer.Up({1000, 1000});
  EXPECT_EQ(clicks, 1);
  // Pressed elsewhere and released over it: no click either.
  pointer.Down({1000, 1000});
  pointer.Up({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DragPastTheThresholdCancelsTheClick) {
  int clicks = 0;
  CountingButton("Button", {100, 100, 400, 100}, clicks);
  pointer.Down({150, 150});
  // One unit short of the threshold still counts as a tap, and the release gives the click.
  pointer.Move({150 + UiSystem::kDefaultDragThreshold - 1, 150});
  pointer.Up({150 + UiSystem::kDefaultDragThreshold - 1, 150});
  EXPECT_EQ(clicks, 1);
  // Moving past the threshold and back still cancels.
  pointer.Down({150, 150});
  // Moves 50 units, so the default threshold has to stay below that. The pointer remains over the
  // button, which spans 100 to 500, so the drag is what cancels the click and not leaving the
  // button.
  pointer.Move({200, 150});
  pointer.Move({150, 150});
  pointer.Up({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HandlersRemovingAllHandlersStillRunTheSnapshot) {
  Button& button = MakeButton("Button", {100, 100, 200, 100});
  std::vector<std::string> calls;
  // This listener removes itself while it runs, along with the others. The click in progress still
  // calls all three that were there when it began, and the one added here waits for the next
  // click.
  button.onClick().AddListener([&] {
    calls.push_back("first");
    button.onClick().RemoveAllListeners();
    button.onClick().AddListener([&] { calls.push_back("added"); });
  });
  button.onClick().AddListener([&] { calls.push_back("second"); });
  Subscription third = button.onClick().Add([&] { calls.push_back("third"); });
  pointer.Tap({150, 150});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
  // Removing all listeners also ends the subscription, though its object is still in scope.
  EXPECT_FALSE(third.active());
  calls.clear();
  pointer.Tap({150, 150});
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(ButtonTest, ListenersRunInOrderAndRemoveOneByOne) {
  Button& button = MakeButton("Button", {100, 100, 200, 100});
  std::vector<int> calls;
  const auto one = button.onClick().AddListener([&] { calls.push_back(1); });
  button.onClick().AddListener([&] { calls.push_back(2); });
  {
    // The subscription drops its listener at the end of the block, while listeners from
    // AddListener stay until they are removed. The first Invoke therefore gives 1, 2, 3.
    Subscription scoped = button.onClick().Add([&] { calls.push_back(3); });
    button.onClick().Invoke();
  }
  button.onClick().RemoveListener(one);
  button.onClick().RemoveListener(one);  // twice is harmless
  button.onClick().Invoke();
  // After the scope has ended and `one` is gone, the second Invoke reaches listener 2 alone.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(ButtonTest, ClickHandlerThatClosesItsPanelIsSafe) {
  RectTransform& panel = Element("Panel", {0, 0, 1920, 1080});
  Button& button = MakeButton("Close", {100, 100, 200, 100}, &panel);
  int clicks = 0;
  button.onClick().AddListener([&] {
    ++clicks;
    // Destroys the button's parent from within the button's own click, so delivery has to cope
    // with its target going away. The second tap then finds no button to click.
    world.Destroy(panel.gameObject());
  });
  pointer.Tap({150, 150});
  pointer.Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintShowsPressedAndDisabledStates) {
  Button& button = MakeButton("Button", {100, 100, 200, 100});
  Graphic& graphic = *button.targetGraphic();
  const Selectable::Colors colors = button.colors();
  EXPECT_EQ(graphic.tint(), colors.normal);
  pointer.Down({150, 150});
  EXPECT_EQ(graphic.tint(), colors.pressed);
  pointer.Up({150, 150});
  EXPECT_EQ(graphic.tint(), colors.normal);
  button.SetInteractable(false);
  EXPECT_EQ(graphic.tint(), colors.disabled);
  // A group above turning input off shows as disabled by the next frame too.
  button.SetInteractable(true);
  // The group is on the button's own object, and it disables the button even though the button's
  // own flag is on again.
  button.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
  world.StepFrames(1);
  EXPECT_EQ(graphic.tint(), colors.disabled);
}

TEST_F(ButtonTest, DriverTapsElementsByPath) {
  int clicks = 0;
  RectTransform& panel = Element("Panel", {500, 500, 400, 400});
  CountingButton("Ok", {100, 100, 100, 50}, clicks, &panel);
  // The path names each object from the canvas down. Tap returns false when nothing matches, as
  // with the missing element below.
  EXPECT_TRUE(pointer.Tap("Canvas/Panel/Ok"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(pointer.Tap("Canvas/Panel/Missing"));
}

}  // namespace
}  // namespace engine
