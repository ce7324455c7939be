// The start-up figure as the app takes it after each frame, over the real start-up screen and
// home: the tap's frame ends by swapping the scenes, so the timer never sees the tapped screen.

#include "app/startup_timer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "game/battle/game_manager.h"
#include "game/battle_ui/loading_view.h"
#include "game/data/app_data.h"
#include "game/home/startup/splash_screen.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_list.h"
#include "tests/game/home/home_fixture.h"

namespace app {
namespace {

TEST(StartupTimer, LogsTheButtonAndTheTapToTheHomesFirstFrame) {
  game::testing::HomeBoot boot;
  game::UserData player = boot.NewPlayer();
  player.Language = "en";  // no language popup over the button
  boot.SavePlayer(player);
  StartupTimer timer(/*virtualClock=*/true);
  boot.Start();
  timer.AfterFrame(boot.world);
  game::SplashScreen& splash = *boot.world.FindObjectOfType<game::SplashScreen>();
  boot.world.AdvanceRealTime(splash.tapToStartDelay + 0.1);
  timer.AfterFrame(boot.world);
  ASSERT_TRUE(timer.buttonMilliseconds().has_value());
  EXPECT_TRUE(boot.Logged("start-up: the tap-to-start button after"));

  // The tap is read in the next frame, which ends on the home scene.
  boot.Tap(splash.tapToStartButton->gameObject());
  for (int frame = 0; frame < 3 && !timer.done(); ++frame) {
    boot.world.StepFrames(1);
    timer.AfterFrame(boot.world);
  }
  ASSERT_EQ(boot.world.activeSceneName(), game::kMainUIScene);
  EXPECT_TRUE(timer.done());
  EXPECT_TRUE(timer.homeMilliseconds().has_value());
  EXPECT_TRUE(boot.Logged("start-up: the home interactive"));
}

TEST(StartupTimer, ARunStartedOnTheHomeTimesNothing) {
  game::testing::HomeBoot boot;
  StartupTimer timer(/*virtualClock=*/true);
  boot.EnterHome();
  timer.AfterFrame(boot.world);
  EXPECT_TRUE(timer.done());
  EXPECT_FALSE(timer.buttonMilliseconds().has_value());
  EXPECT_FALSE(timer.homeMilliseconds().has_value());
}

// A battle started from the command line (--level) has no start-up screen: its first frame
// and the loading view's tap to start are timed instead, and the timer stops there.
TEST(StartupTimer, ABattleStartedDirectlyTimesItsFirstFrameAndItsTapToStart) {
  game::testing::HomeBoot boot;
  StartupTimer timer(/*virtualClock=*/true);
  boot.world.LoadSceneNow(game::kFirstScene);
  boot.data().SetCurrentNameLevel("1", false);
  boot.world.LoadSceneNow(game::kGameScene);
  boot.world.StepFrames(1);
  timer.AfterFrame(boot.world);
  ASSERT_TRUE(timer.battleFrameMilliseconds().has_value());
  EXPECT_TRUE(boot.Logged("start-up: the battle's first frame after"));
  EXPECT_FALSE(timer.done()) << "the loading has only begun";

  for (int frame = 0; frame < 600 && !timer.done(); ++frame) {
    boot.world.StepFrames(1);
    timer.AfterFrame(boot.world);
  }
  EXPECT_TRUE(timer.done());
  ASSERT_TRUE(timer.battleTapMilliseconds().has_value());
  EXPECT_GE(*timer.battleTapMilliseconds(), *timer.battleFrameMilliseconds());
  EXPECT_TRUE(boot.Logged("start-up: the battle's tap to start after"));
  EXPECT_TRUE(game::GameManager::Instance(boot.world)->loadingView->finished());
  EXPECT_FALSE(timer.buttonMilliseconds().has_value());
}

// The figure counts from the process's start, not from when the timer was made: set-up before
// it (loading the program, the window) counts against the start-up.
TEST(StartupTimer, CountsFromTheGivenStart) {
  game::testing::HomeBoot boot;
  game::UserData player = boot.NewPlayer();
  player.Language = "en";
  boot.SavePlayer(player);
  StartupTimer timer(/*virtualClock=*/true,
                     StartupTimer::Clock::now() - std::chrono::milliseconds(500));
  boot.Start();
  game::SplashScreen& splash = *boot.world.FindObjectOfType<game::SplashScreen>();
  boot.world.AdvanceRealTime(splash.tapToStartDelay + 0.1);
  timer.AfterFrame(boot.world);
  ASSERT_TRUE(timer.buttonMilliseconds().has_value());
  EXPECT_GE(*timer.buttonMilliseconds(), 500.0);
}

}  // namespace
}  // namespace app
