#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/headless_runner.h"
#include "engine/core/world.h"

namespace engine::testing {

// A world for tests: scenes registered and loaded in one call, frames of a fixed virtual
// length, fixed steps on demand, and look-ups by path that include inactive objects.
class TestWorld : public World {
 public:
  explicit TestWorld(std::uint64_t seed = Random::kDefaultSeed,
                     double frameDelta = HeadlessRunner::kDefaultFrameDelta)
      : World(seed), runner_(*this, frameDelta) {}

  double frameDelta() const { return runner_.frameDelta(); }
  void SetFrameDelta(double seconds) { runner_.SetFrameDelta(seconds); }

  // Registers the builder under name and loads it now.
  void LoadScene(std::string name, SceneBuilder builder);
  using World::LoadScene;

  void StepFrames(std::uint64_t frames = 1) { runner_.RunFrames(frames); }
  bool StepUntil(const std::function<bool()>& condition, std::uint64_t maxFrames = 10'000) {
    return runner_.RunUntil(condition, maxFrames);
  }
  // Runs frames until `steps` more fixed steps have run; false if the time scale is 0.
  bool StepFixed(int steps);
  // Runs frames until `seconds` of real (unscaled) time have passed; game time follows the
  // time scale, so at scale 0 it stands still.
  void AdvanceRealTime(double seconds);

  // An object by slash-separated path from a root ("Canvas/Popup/Close"), inactive included.
  GameObject* FindPath(std::string_view path) const;

 private:
  HeadlessRunner runner_;
};

}  // namespace engine::testing
