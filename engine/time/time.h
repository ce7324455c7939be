#pragma once

#include <cstdint>

namespace engine {

// The world's clocks. Game time is scaled by timeScale (0 pauses it); unscaled time follows
// the frame clock (real time in the window, the virtual clock headless). All values are seconds.
class Time {
 public:
  // Length of one fixed step in game seconds.
  static constexpr double kFixedDeltaTime = 0.02;
  // Longest real frame counted; a longer stall (a breakpoint, a suspended app) counts as this.
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
  // Fixed steps run in one frame at most; the game time beyond them is dropped.
  static constexpr int kDefaultMaxFixedStepsPerFrame = 20;

  float timeScale() const { return static_cast<float>(timeScale_); }
  // Negative scales are treated as 0.
  void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0; }

  // Scaled seconds of this frame; inside a fixed step, the fixed step's length.
  float deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDelta() : delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float fixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
  // Game seconds since the world started, as of this frame.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  // Fixed steps run since the world started.
  std::uint64_t fixedStepCount() const { return fixedStepCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  int maxFixedStepsPerFrame() const { return maxFixedSteps_; }
  void SetMaxFixedStepsPerFrame(int steps) { maxFixedSteps_ = steps > 0 ? steps : 1; }

  // Driven by the world's frame: starts a frame of `realDelta` seconds and returns how many
  // fixed steps it owes.
  int BeginFrame(double realDelta);
  void BeginFixedStep();
  void EndFixedStep();

 private:
  static constexpr double fixedDelta() { return kFixedDeltaTime; }
  // The accumulator counts nanoseconds so that 6 x 0.02 s is exactly six steps.
  static constexpr std::int64_t kFixedStepNanos = 20'000'000;

  double timeScale_ = 1.0;
  double delta_ = 0.0;
  double unscaledDelta_ = 0.0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  std::int64_t accumulatorNanos_ = 0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t fixedStepCount_ = 0;
  int maxFixedSteps_ = kDefaultMaxFixedStepsPerFrame;
  bool inFixedStep_ = false;
};

}  // namespace engine
