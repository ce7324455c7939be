#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class World;

// Drives a world on a virtual clock: every frame lasts exactly `frameDelta` seconds, so a run
// is the same on every machine.
class HeadlessRunner {
 public:
  static constexpr double kDefaultFrameDelta = 1.0 / 60.0;

  explicit HeadlessRunner(World& world, double frameDelta = kDefaultFrameDelta)
      : world_(&world), frameDelta_(frameDelta) {}

  double frameDelta() const { return frameDelta_; }
  void SetFrameDelta(double seconds) { frameDelta_ = seconds; }

  // Runs `frames` frames, or fewer if the world asks to quit.
  void RunFrames(std::uint64_t frames);
  // Runs frames until the condition holds (checked before each frame) or maxFrames have run;
  // true when the condition held.
  bool RunUntil(const std::function<bool()>& condition, std::uint64_t maxFrames);

 private:
  World* world_;
  double frameDelta_;
};

}  // namespace engine
