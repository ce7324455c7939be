/*
 * Advances the clocks once per frame and converts scaled time into whole fixed steps, which the
 * caller brackets with BeginFixedStep and EndFixedStep.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Time::BeginFrame(double realDelta) {
  unscaledDelta_ = std::clamp(realDelta, 0.0, kMaximumDeltaTime);
  delta_ = unscaledDelta_ * timeScale_;
  unscaledTime_ += unscaledDelta_;
  time_ += delta_;
  ++frameCount_;

  accumulatorNanos_ += std::llround(delta_ * 1e9);
  const std::int64_t owed = accumulatorNanos_ / kFixedStepNanos;
  const int steps = static_cast<int>(std::min<std::int64_t>(owed, maxFixedSteps_));
  accumulatorNanos_ -= owed * kFixedStepNanos;  // time beyond the cap is dropped, not owed
  // fixedTime_ jumps over the dropped steps: with 50 owed and a cap of 20, it moves 0.6 s here.
  if (owed > steps) fixedTime_ += static_cast<double>(owed - steps) * kFixedDeltaTime;
  return steps;
}

void Time::BeginFixedStep() {
  inFixedStep_ = true;
  fixedTime_ += kFixedDeltaTime;
  ++fixedStepCount_;
}

void Time::EndFixedStep() {
  inFixedStep_ = false;
}

}  // namespace engine
