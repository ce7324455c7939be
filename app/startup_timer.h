#pragma once

#include <chrono>
#include <optional>

namespace engine {
class World;
}

namespace game {
class GameManager;
}

namespace app {

// The start-up figures the app logs: the real time from the process's start to the end of the
// drawn frame on which the tap-to-start button first shows, beyond the button's own wait, and
// the real time from the tap to the home scene's first drawn frame. A run started in a battle
// (--level) logs instead its first drawn frame and the frame on which the loading view's tap to
// start first shows, beyond the loading's designed wait. On a virtual clock (headless runs)
// the waits take no real time, so nothing is taken off.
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
  std::optional<double> battleFrameMilliseconds() const { return battleFrameMs_; }
  std::optional<double> battleTapMilliseconds() const { return battleTapMs_; }

 private:
  double Since(Clock::time_point from) const;
  void AfterBattleFrame(const game::GameManager& battle);

  Clock::time_point start_;
  Clock::time_point lastFrameEnd_;
  bool virtualClock_;
  std::optional<double> buttonMs_;
  std::optional<Clock::time_point> tappedAt_;
  std::optional<double> homeMs_;
  std::optional<double> battleFrameMs_;
  std::optional<double> battleTapMs_;
  bool done_ = false;
};

}  // namespace app
