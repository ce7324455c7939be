/*
 * Plays named states on one object and checks when they begin, end and call back. A state is a
 * function that poses the object and returns a tween. Play runs it, and the callback comes only
 * when that tween reaches its end, not when it is replaced or its object destroyed. Frames last
 * 0.05 seconds, so the half-second intro needs ten of them and the punch six.
 */
#include "engine/ui/state_animator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

class StateAnimatorTest : public ::testing::Test {
 protected:
  StateAnimatorTest() {
    object = &world.CreateObject("Chest");
    animator = &object->AddComponent<StateAnimator>();
    // "Intro" grows the object from nothing in half a second; "TapChest" punches it.
    animator->AddState("Intro", [](GameObject& o, TweenManager& tweens) {
      // Set before the tween is made, so the object is already at zero scale before any frame has
      // run.
      o.transform().SetLocalScale({0, 0, 1});
      return tweens.Scale(o.transform(), {1, 1, 1}, 0.5f);
    });
    animator->AddState("TapChest", [](GameObject& o, TweenManager& tweens) {
      return tweens.PunchScale(o.transform(), {0.2f, 0.2f, 0}, 0.3f);
    });
  }

  testing::TestWorld world{1, 0.05};
  GameObject* object = nullptr;
  StateAnimator* animator = nullptr;
};

TEST_F(StateAnimatorTest, PlaysAStateByNameAndCallsBackAtItsEnd) {
  int done = 0;
  animator->Play("Intro", [&] { ++done; });
  EXPECT_EQ(animator->currentState(), "Intro");
  // Five of the intro's ten frames. The bounds are wide enough not to depend on the exact easing
  // curve.
  world.StepFrames(5);
  const float halfway = object->transform().localScale().x;
  EXPECT_GT(halfway, 0.3f);
  EXPECT_LT(halfway, 0.95f);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(animator->isPlaying());
  // Eleven frames in all, 0.55 seconds: one more than needed, so rounding in the summed time
  // cannot leave the tween unfinished.
  world.StepFrames(6);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(object->transform().localScale().x, 1.0f);
  world.StepFrames(10);
  EXPECT_EQ(done, 1);
}

TEST_F(StateAnimatorTest, PlayingAnotherStateEndsTheFirstWithoutItsCallback) {
  int intro = 0;
  int tap = 0;
  animator->Play("Intro", [&] { ++intro; });
  world.StepFrames(3);
  animator->Play("TapChest", [&] { ++tap; });
  world.StepFrames(20);
  EXPECT_EQ(intro, 0);
  EXPECT_EQ(tap, 1);
  // The punch ends where it began: the intro's scale when it was cut off.
  EXPECT_LT(object->transform().localScale().x, 1.0f);
}

TEST_F(StateAnimatorTest, UnscaledStatesPlayWhileTheGameIsPaused) {
  world.time().SetTimeScale(0.0f);
  int done = 0;
  animator->Play("Intro", [&] { ++done; });
  world.StepFrames(20);
  EXPECT_EQ(done, 0);
  animator->SetUnscaledTime(true);
  // Playing again replaces the stalled first run and drops its callback, so the count ends at 1
  // rather than 2.
  animator->Play("Intro", [&] { ++done; });
  world.StepFrames(20);
  EXPECT_EQ(done, 1);
}

TEST_F(StateAnimatorTest, UnknownStateChangesNothing) {
  int done = 0;
  animator->Play("Intro");
  animator->Play("UnLock", [&] { ++done; });
  EXPECT_EQ(animator->currentState(), "Intro");
  EXPECT_TRUE(animator->isPlaying());
  // Runs past the intro's end: the callback given with the unknown name must not be attached to
  // the state still playing.
  world.StepFrames(20);
  EXPECT_EQ(done, 0);
}

TEST_F(StateAnimatorTest, DefaultStatePlaysWhenTheObjectBecomesActive) {
  animator->SetDefaultState("Intro");
  // The object is active already, so it is switched off and on to produce an activation.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator->currentState(), "Intro");
  EXPECT_EQ(object->transform().localScale().x, 0.0f);
}

TEST_F(StateAnimatorTest, DestroyingTheObjectDropsTheCallback) {
  int done = 0;
  animator->Play("Intro", [&] { ++done; });
  world.StepFrames(2);
  world.Destroy(*object);
  // Passes the time at which the intro would have ended, when a surviving callback would fire.
  world.StepFrames(20);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace engine
