/*
 * Plays tweens and sequences in a test world and checks the values they write, when their
 * callbacks fire and when the manager lets go of them. A test asks the world's tween manager for a
 * tween, chains its settings onto the result, then steps the world; the target changes during
 * those frames. Expected values follow from counting frames of 0.1 s, and most tests choose a
 * linear ease so that progress equals elapsed time over duration.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

struct Fixture {
  // Each frame lasts 0.1 s, which the frame counts in the tests rely on. The world is declared
  // first because the two references are made from it.
  TestWorld world{1, 0.1};
  GameObject& object = world.CreateObject("target");
  Transform& transform = object.transform();
};

struct EaseCase {
  Ease ease;
  float at;
  float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheirCurves) {
  const EaseCase& c = GetParam();
  // For example, InQuad at 0.5 is 0.5 squared, 0.25, and InOutQuad at 0.25 is 2 * 0.25 squared,
  // 0.125. The out curves mirror the in curves: OutCubic at 0.5 is 1 - 0.125 = 0.875. The two
  // lines below hold every curve to exact ends, even those that overshoot between them.
  EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-4f);
  EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, EaseValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                                           // back eases overshoot: below 0, above 1
                                           EaseCase{Ease::InBack, 0.2f, -0.0465f},
                                           EaseCase{Ease::OutBack, 0.8f, 1.0465f},
                                           EaseCase{Ease::OutBounce, 0.5f, 0.765625f}));

TEST(Tween, MovesWithDelayAndEaseAndCompletesOnce) {
  Fixture f;
  int completions = 0;
  f.world.tweens()
      .Move(f.transform, {10, 0, 0}, 1.0f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnComplete([&completions] { ++completions; });
  f.world.StepFrames(5);  // 0.5 s: the delay
  EXPECT_NEAR(f.transform.position().x, 0.0f, 1e-4f);
  f.world.StepFrames(5);  // halfway
  EXPECT_NEAR(f.transform.position().x, 5.0f, 1e-3f);
  // Delay and move take 15 frames together, and this brings the total to 20, so the spare frames
  // would reveal a second completion.
  f.world.StepFrames(10);
  EXPECT_FLOAT_EQ(f.transform.position().x, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(f.world.tweens().count(), 0u);
}

TEST(Tween, StartValueIsTakenWhenTheDelayEnds) {
  Fixture f;
  f.world.tweens().LocalMove(f.transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.2f);
  f.transform.SetLocalPosition({4, 0, 0});  // moved before the tween starts
  f.world.StepFrames(7);                    // 0.5 s into the tween
  // Halfway from 4 to 10 is 7. A start value taken when the tween was created, at 0, would give 5
  // here.
  EXPECT_NEAR(f.transform.localPosition().x, 7.0f, 1e-3f);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  int frames;  // of 0.1 s, tween of 1 s from 0 to 10
  float expected;
};

class Loops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(Loops, RepeatAsAsked) {
  const LoopCase& c = GetParam();
  Fixture f;
  float value = 0.0f;
  f.world.tweens()
      .Float(0.0f, 10.0f, 1.0f, [&value](float v) { value = v; })
      .SetEase(Ease::Linear)
      .SetLoops(c.loops, c.type);
  // 13 frames are 1.3 s, so 0.3 s into the second round: Restart gives 3, Yoyo runs back from 10
  // and gives 7. Where the frames outlast the loops, the value must rest at the end of the last
  // round, which for two Yoyo rounds is the start. A loop count of -1 has no last round.
  f.world.StepFrames(static_cast<std::uint64_t>(c.frames));
  EXPECT_NEAR(value, c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Loops,
    ::testing::Values(LoopCase{"RestartSecondRound", 2, LoopType::Restart, 13, 3.0f},
                      LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 13, 7.0f},
                      LoopCase{"YoyoEndsAtStart", 2, LoopType::Yoyo, 30, 0.0f},
                      LoopCase{"RestartEndsAtEnd", 3, LoopType::Restart, 40, 10.0f},
                      LoopCase{"EndlessKeepsGoing", -1, LoopType::Restart, 95, 5.0f}),
    [](const auto& info) { return info.param.name; });

TEST(Tween, KillWithAndWithoutCompleting) {
  Fixture f;
  int completions = 0;
  Tween a = f.world.tweens().Scale(f.transform, {2, 2, 2}, 1.0f).OnComplete([&] { ++completions; });
  f.world.StepFrames(2);
  a.Kill();
  const float scaleAtKill = f.transform.localScale().x;
  f.world.StepFrames(5);
  EXPECT_FLOAT_EQ(f.transform.localScale().x, scaleAtKill);
  EXPECT_EQ(completions, 0);

  f.world.tweens().Scale(f.transform, {3, 3, 3}, 1.0f).OnComplete([&] { ++completions; });
  // The return value counts the tweens ended, and 1 shows that the one killed earlier is no longer
  // held. Passing true jumps to the end value and fires the callback at once, without a frame.
  EXPECT_EQ(f.world.tweens().Kill(f.object, true), 1);
  EXPECT_FLOAT_EQ(f.transform.localScale().x, 3.0f);
  EXPECT_EQ(completions, 1);
  // One more frame shows that the completed tween does not fire its callback again.
  f.world.StepFrames(1);
  EXPECT_EQ(completions, 1);
}

TEST(Tween, UnscaledTweensPlayWhilePaused) {
  Fixture f;
  float scaled = 0.0f;
  float unscaled = 0.0f;
  f.world.time().SetTimeScale(0.0f);
  f.world.tweens().Float(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  f.world.tweens()
      .Float(0, 1, 1.0f, [&](float v) { unscaled = v; })
      .SetEase(Ease::Linear)
      .SetUnscaled();
  f.world.StepFrames(5);
  // At time scale 0 the game clock adds nothing, so this tween stays at 0 while the other covers
  // 0.5 of its 1 s in five frames.
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST(Tween, TheLaterTweenOnAPropertyWins) {
  Fixture f;
  f.world.tweens().LocalMove(f.transform, {10, 0, 0}, 1.0f);
  f.world.tweens().LocalMove(f.transform, {-10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  f.world.StepFrames(5);
  // Half of the way to -10. The test does not tell whether the earlier tween was stopped or is
  // merely overwritten each frame.
  EXPECT_NEAR(f.transform.localPosition().x, -5.0f, 1e-3f);
}

TEST(Tween, EndsWhenItsTargetIsDestroyedAndRunsOnInactiveTargets) {
  Fixture f;
  int completions = 0;
  f.object.SetActive(false);
  f.world.tweens().LocalMove(f.transform, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  f.world.StepFrames(3);
  EXPECT_GT(f.transform.localPosition().x, 0.0f);  // inactive objects still tween
  f.world.Destroy(f.object);
  // Two more seconds run well past the tween's planned end, so a completion still pending for the
  // destroyed target would show up.
  f.world.StepFrames(20);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(f.world.tweens().count(), 0u);
}

TEST(Sequence, PlaysItemsInOrderWithCallbacksAndJoins) {
  Fixture f;
  std::vector<std::string> log;
  float joined = 0.0f;
  TweenManager& tweens = f.world.tweens();
  // The timeline is: move and joined float from 0 to 0.5 s, interval to 1.0 s, callback, scale to
  // 1.5 s, then completion. Join starts its tween together with the item appended before it.
  // Tweens handed over follow the sequence's time, not their own start: the scale is still 1 at
  // 1.0 s.
  tweens.CreateSequence()
      .Append(tweens.LocalMove(f.transform, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Join(tweens.Float(0, 1, 0.5f, [&](float v) { joined = v; }).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("callback"); })
      .Append(tweens.Scale(f.transform, {2, 2, 2}, 0.5f))
      .OnComplete([&] { log.push_back("done"); });
  f.world.StepFrames(3);
  EXPECT_NEAR(f.transform.localPosition().x, 0.6f, 1e-3f);
  EXPECT_NEAR(joined, 0.6f, 1e-3f);
  f.world.StepFrames(7);  // 1.0 s: interval over, callback fired
  EXPECT_EQ(log, std::vector<std::string>{"callback"});
  EXPECT_FLOAT_EQ(f.transform.localScale().x, 1.0f);
  f.world.StepFrames(6);
  EXPECT_FLOAT_EQ(f.transform.localScale().x, 2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"callback", "done"}));
}

TEST(Tween, ShakeAndPunchReturnToWhereTheyBegan) {
  Fixture f;
  f.transform.SetLocalPosition({1, 2, 0});
  f.world.tweens().ShakePosition(f.transform, 0.5f, {1, 1, 0});
  f.world.StepFrames(2);
  EXPECT_NE(f.transform.localPosition(), (Vec3{1, 2, 0}));
  f.world.StepFrames(5);
  // Compared exactly, so the end must restore the starting position itself and not just come near
  // it. Seven frames cover the 0.5 s shake.
  EXPECT_EQ(f.transform.localPosition(), (Vec3{1, 2, 0}));

  f.world.tweens().PunchScale(f.transform, {0.5f, 0.5f, 0}, 0.5f, 3);
  f.world.StepFrames(1);
  EXPECT_NE(f.transform.localScale(), Vec3::One());
  f.world.StepFrames(6);
  EXPECT_EQ(f.transform.localScale(), Vec3::One());
}

TEST(Tween, DelayedCallWaitsOnItsClock) {
  Fixture f;
  int calls = 0;
  f.world.tweens().DelayedCall(0.3f, [&] { ++calls; });
  // The checks sit at 0.2 s and 0.4 s, on either side of the 0.3 s delay, so neither depends on
  // how rounding falls at the moment itself.
  f.world.StepFrames(2);
  EXPECT_EQ(calls, 0);
  f.world.StepFrames(2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::testing
