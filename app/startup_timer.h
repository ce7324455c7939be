#pragma once

#include <chrono>
#include <optional>

namespace engine {
class World;
}

namespace app {

// The start-up figure the app logs: the real time from the process's start to the end of the
// drawn frame on which the tap-to-start button first shows, beyond the button's own wait, and
// the real time from the tap to the home scene's first drawn frame. On a virtual clock
// (headless runs) the wait takes no real time, so nothing is taken off.
class StartupTimer {
 public:
  using Clock = std::chrono::steady_clock;

  // Counts from the process's start (ProcessAge), or from now where the system does not say.
  explicit StartupTimer(bool virtualClock);
  StartupTimer(bool virtualClock, Clock::time_point start);

  // Call after every drawn frame until done(); each call looks at the first scene or the home.
  void AfterFrame(const engine::World& world);
  bool done() const { return done_; }

  std::optional<double> buttonMilliseconds() const { return buttonMs_; }
  std::optional<double> homeMilliseconds() const { return homeMs_; }

 private:
  double Since(Clock::time_point from) const;

  Clock::time_point start_;
  Clock::time_point lastFrameEnd_;
  bool virtualClock_;
  std::optional<double> buttonMs_;
  std::optional<Clock::time_point> tappedAt_;
  std::optional<double> homeMs_;
  bool done_ = false;
};

}  // namespace app
