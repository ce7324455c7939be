/*
 * Steps a world in a plain loop, with no waiting for real time.
 */
#include "engine/core/headless_runner.h"

#include "engine/core/world.h"

namespace engine {

void HeadlessRunner::RunFrames(std::uint64_t frames) {
  for (std::uint64_t i = 0; i < frames && !world_->quitRequested(); ++i)
    world_->Step(frameDelta_);
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, std::uint64_t maxFrames) {
  for (std::uint64_t i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    world_->Step(frameDelta_);
  }
  // Catches a condition that the last frame made true; with maxFrames 0 this is the only check.
  return condition();
}

}  // namespace engine
