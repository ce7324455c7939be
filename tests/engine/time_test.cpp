/*
 * Steps a test world by whole frames and checks how the clock turns frame time into scaled time
 * and fixed steps of 0.02 s, and that the random generator repeats its sequence from a seed. Time
 * scale and frame length are set first, then StepFrames advances the world, and the counters and
 * clocks are read afterwards. The random tests need no world.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "tests/engine/recorder.h"

namespace engine::testing {
namespace {

struct StepCase {
  float timeScale;
  double frameDelta;
  int frames;
  int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, RunFromScaledTime) {
  const StepCase& c = GetParam();
  std::vector<std::string> log;
  TestWorld world(1, c.frameDelta);
  int steps = 0;
  world.CreateObject("a").AddComponent<Recorder>(log, "a").onFixedUpdate = [&steps](Recorder&) {
    ++steps;
  };
  world.time().SetTimeScale(c.timeScale);
  world.StepFrames(static_cast<std::uint64_t>(c.frames));
  // Compared exactly, so 60 frames of 1/60 s must yield all 50 steps; a sum that rounding left a
  // hair short of the last 0.02 s would show as 49.
  EXPECT_EQ(steps, c.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedSteps,
    ::testing::Values(StepCase{0.0f, 0.02, 50, 0},            // paused: none
                      StepCase{1.0f, 0.02, 50, 50},           // one per 0.02 s
                      StepCase{2.0f, 0.02, 50, 100},          // two per 0.02 s
                      StepCase{6.0f, 0.02, 50, 300},          // six per 0.02 s
                      StepCase{1.0f, 1.0 / 60.0, 60, 50},     // remainders carry over
                      StepCase{6.0f, 1.0 / 60.0, 60, 300}));  // one second at speed 6

TEST(Time, FixedStepsPerFrameAreCapped) {
  TestWorld world(1, 0.3);
  world.time().SetTimeScale(6.0f);
  world.time().SetMaxFixedStepsPerFrame(20);
  const auto before = world.time().fixedStepCount();
  world.StepFrames(1);  // 1.8 game seconds would be 90 steps
  EXPECT_EQ(world.time().fixedStepCount() - before, 20u);
  world.time().SetTimeScale(1.0f);
  // A frame of 0.02 s at normal speed is worth one step, giving 21; were the other 70 steps still
  // owed, this frame would reach the cap again and give 40.
  world.SetFrameDelta(0.02);
  world.StepFrames(1);  // the dropped time is not owed afterwards
  EXPECT_EQ(world.time().fixedStepCount() - before, 21u);
}

TEST(Time, GameAndUnscaledClocksSeparateWhenPaused) {
  TestWorld world(1, 0.1);
  world.StepFrames(2);
  world.time().SetTimeScale(0.0f);
  world.StepFrames(3);
  EXPECT_NEAR(world.time().time(), 0.2, 1e-9);
  EXPECT_NEAR(world.time().unscaledTime(), 0.5, 1e-9);
  EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 0.1f);
}

TEST(Time, DeltaTimeInsideAFixedStepIsTheStep) {
  std::vector<std::string> log;
  TestWorld world(1, 0.05);
  float seen = 0.0f;
  world.CreateObject("a").AddComponent<Recorder>(log, "a").onFixedUpdate = [&seen](Recorder& self) {
    seen = self.world().time().deltaTime();
  };
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(seen, 0.02f);
}

TEST(Time, LongStallsCountAsTheMaximumFrame) {
  TestWorld world(1, 5.0);
  world.StepFrames(1);
  EXPECT_NEAR(world.time().unscaledTime(), Time::kMaximumDeltaTime, 1e-9);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(42);
  Random b(42);
  for (int i = 0; i < 1000; ++i) {
    const int value = a.Range(-3, 7);
    EXPECT_EQ(value, b.Range(-3, 7));
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 7);
    const float f = a.Range(0.5f, 1.5f);
    // The result is dropped, but the draw keeps b level with a for the next integer comparison.
    b.Range(0.5f, 1.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.5f);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
  Random c(43);
  EXPECT_NE(Random(42).NextUint(), c.NextUint());
}

TEST(Random, IntegerRangeCoversEveryValue) {
  Random random(7);
  std::vector<int> hits(6, 0);
  for (int i = 0; i < 6000; ++i)
    ++hits[static_cast<std::size_t>(random.Range(0, 6))];
  // 6000 draws give each value about 1000 hits, so 800 leaves wide room for chance, and the fixed
  // seed makes the outcome repeatable.
  for (int count : hits)
    EXPECT_GT(count, 800);
}

}  // namespace
}  // namespace engine::testing
