#include "app/startup_timer.h"

#include <utility>

#include "app/process_age.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/loading_view.h"
#include "game/home/startup/splash_screen.h"
#include "game/scenes/scene_list.h"

namespace app {

StartupTimer::StartupTimer(bool virtualClock)
    : StartupTimer(virtualClock, Clock::now() - ProcessAge().value_or(Clock::duration::zero())) {}

StartupTimer::StartupTimer(bool virtualClock, Clock::time_point start)
    : start_(start), lastFrameEnd_(Clock::now()), virtualClock_(virtualClock) {}

double StartupTimer::Since(Clock::time_point from) const {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

void StartupTimer::AfterFrame(const engine::World& world) {
  if (done_) return;
  const Clock::time_point frameEnd = Clock::now();
  const Clock::time_point frameStart = std::exchange(lastFrameEnd_, frameEnd);
  if (!tappedAt_) {
    const game::SplashScreen* splash = world.FindObjectOfType<game::SplashScreen>();
    if (splash == nullptr) {
      if (buttonMs_ && world.activeSceneName() == game::kMainUIScene) {
        // The tap's frame ended by swapping the start-up screen for the home, so the screen
        // is gone before it can be asked; the tap was read as that frame began.
        tappedAt_ = frameStart;
        return;
      }
      if (const game::GameManager* battle = game::GameManager::Instance(world)) {
        AfterBattleFrame(*battle);
        return;
      }
      // Started elsewhere (another scene): there is no start-up screen to time.
      done_ = world.activeSceneName() != game::kFirstScene;
      return;
    }
    if (!buttonMs_ && splash->buttonShown()) {
      const double waited = virtualClock_ ? 0.0 : splash->tapToStartDelay * 1000.0;
      buttonMs_ = Since(start_) - waited;
      engine::Log::Info(
          "start-up: the tap-to-start button after {:.0f} ms beyond its {:.0f} ms "
          "wait, from the process's start",
          *buttonMs_, splash->tapToStartDelay * 1000.0);
    }
    if (splash->tapped()) tappedAt_ = frameEnd;
    return;
  }
  // The tap's frame swapped the scene after drawing; the next frame starts the home's views
  // and draws them.
  if (world.activeSceneName() != game::kMainUIScene) return;
  homeMs_ = Since(*tappedAt_);
  engine::Log::Info("start-up: the home interactive {:.0f} ms after the tap", *homeMs_);
  done_ = true;
}

void StartupTimer::AfterBattleFrame(const game::GameManager& battle) {
  if (!battleFrameMs_) {
    battleFrameMs_ = Since(start_);
    engine::Log::Info(
        "start-up: the battle's first frame after {:.0f} ms, from the process's start",
        *battleFrameMs_);
  }
  const game::LoadingView* loading = battle.loadingView.get();
  if (loading == nullptr || !loading->finished()) return;
  const double wait = game::GameManager::kLoadingSeconds * 1000.0;
  battleTapMs_ = Since(start_) - (virtualClock_ ? 0.0 : wait);
  engine::Log::Info(
      "start-up: the battle's tap to start after {:.0f} ms beyond its {:.0f} ms of loading, "
      "from the process's start",
      *battleTapMs_, wait);
  done_ = true;
}

}  // namespace app
