/*
 * Checks how queued device events turn into the input state of a frame. Press, move, touch, key
 * and wheel calls only record what happened; stepping the world applies them, and the state can
 * then be read until the next step. One-frame facts such as down, up and wheel movement vanish at
 * the following step, while held state lasts until a release. The tests therefore alternate
 * between queueing events, stepping one frame and reading.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/testing/test_world.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() : input(world.AddSystem(std::make_unique<Input>())) {}
  // Declared before the reference below, which is bound to a system that this world owns.
  testing::TestWorld world;
  Input& input;
};

TEST_F(InputTest, EventsTakeEffectAtTheNextFrameAndLastOneFrame) {
  input.PointerPressed({10, 20});
  EXPECT_FALSE(input.pointerDown());  // not before the frame starts
  world.StepFrames(1);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), (Vec2{10, 20}));
  world.StepFrames(1);
  EXPECT_FALSE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  input.PointerMoved({30, 40});
  // The move and the release arrive in the same frame, and the later position, that of the
  // release, is the one that remains.
  input.PointerReleased({35, 45});
  world.StepFrames(1);
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), (Vec2{35, 45}));
  world.StepFrames(1);
  EXPECT_FALSE(input.pointerUp());
}

TEST_F(InputTest, ATapIsDownInOneFrameAndUpInTheNext) {
  // One call queues both halves, yet the release is held over to the second frame. A separate
  // press and release queued together are both applied in one frame.
  input.Tap({5, 5});
  world.StepFrames(1);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_FALSE(input.pointerUp());
  world.StepFrames(1);
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBoth) {
  input.PointerPressed({1, 1});
  input.PointerReleased({1, 1});
  world.StepFrames(1);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  // A whole drag in one frame: the press is remembered where it went down.
  input.PointerPressed({5, 5});
  input.PointerMoved({50, 5});
  input.PointerReleased({60, 5});
  world.StepFrames(1);
  // The press position stays at 5 while the pointer itself ends at 60, so the length of the drag,
  // 55, can still be worked out.
  EXPECT_EQ(input.pointerPressPosition(), (Vec2{5, 5}));
  EXPECT_EQ(input.pointerPosition(), (Vec2{60, 5}));
}

TEST_F(InputTest, TheFirstFingerDrivesThePointerAndEveryFingerIsATouch) {
  // Touch ids are the caller's own numbers; the list is read by index, in the order the fingers
  // came down.
  input.TouchStarted(7, {100, 100});
  input.TouchStarted(9, {300, 100});
  world.StepFrames(1);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).id, 7);
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), (Vec2{100, 100}));

  input.TouchMoved(9, {350, 120});  // the second finger pinches; the pointer stays
  world.StepFrames(1);
  // A finger with no event in this frame is listed as stationary.
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(input.touch(1).position, (Vec2{350, 120}));
  EXPECT_EQ(input.pointerPosition(), (Vec2{100, 100}));

  input.TouchEnded(7, {110, 100});
  world.StepFrames(1);
  EXPECT_TRUE(input.pointerUp());
  ASSERT_EQ(input.touchCount(), 2);  // the ended touch is listed for its last frame
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  world.StepFrames(1);
  ASSERT_EQ(input.touchCount(), 1);
  // Once the ended touch is dropped, the remaining finger moves from index 1 to index 0. Code that
  // follows a finger over several frames must compare ids, not indices.
  EXPECT_EQ(input.touch(0).id, 9);
  EXPECT_FALSE(input.pointerHeld());  // the remaining finger does not take the pointer over
}

TEST_F(InputTest, KeysAndTheWheel) {
  input.KeyPressed(Key::Space);
  input.KeyPressed(Key::Space);  // a repeat is no new press
  input.WheelScrolled({0, 1});
  input.WheelScrolled({0, 2});
  world.StepFrames(1);
  EXPECT_TRUE(input.KeyDown(Key::Space));
  EXPECT_TRUE(input.KeyHeld(Key::Space));
  EXPECT_FALSE(input.KeyHeld(Key::Escape));
  // Scrolling within a frame adds up, 1 + 2 = 3, and starts from zero again in the next.
  EXPECT_EQ(input.mouseWheel(), (Vec2{0, 3}));
  world.StepFrames(1);
  EXPECT_FALSE(input.KeyDown(Key::Space));
  EXPECT_TRUE(input.KeyHeld(Key::Space));
  EXPECT_EQ(input.mouseWheel(), (Vec2{0, 0}));
  input.KeyReleased(Key::Space);
  world.StepFrames(1);
  EXPECT_TRUE(input.KeyUp(Key::Space));
  EXPECT_FALSE(input.KeyHeld(Key::Space));
}

TEST_F(InputTest, KeyPressesKeepTheirOrderAndTheShiftOfTheirMoment) {
  input.KeyPressed(Key::B);
  input.KeyPressed(Key::RightShift);
  input.KeyPressed(Key::A);
  input.KeyReleased(Key::RightShift);
  input.KeyPressed(Key::C);
  world.StepFrames(1);
  const std::vector<KeyPress>& presses = input.keyPresses();
  // The Shift key is an entry of its own, at index 1, and releases add none: B, RightShift, A, C.
  ASSERT_EQ(presses.size(), 4u);
  EXPECT_EQ(presses[0].key, Key::B);
  EXPECT_FALSE(presses[0].shift);
  EXPECT_EQ(presses[2].key, Key::A);
  EXPECT_TRUE(presses[2].shift);
  EXPECT_EQ(presses[3].key, Key::C);
  // Shift was released before C went down, although both happened within the same frame.
  EXPECT_FALSE(presses[3].shift);
  world.StepFrames(1);
  EXPECT_TRUE(input.keyPresses().empty());
}

}  // namespace
}  // namespace engine
