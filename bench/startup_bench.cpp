// The game's start-up as a player meets it: the modules and the first scene set up, the first
// frame drawn, the frame on which the tap-to-start button shows (the two seconds before it are
// left out: they are a wait, not work), then the tap and the home's first drawn frame. The
// floor is the same run with the first scene and the home registered as empty scenes.
#include <chrono>

#include "bench/home_bench.h"
#include "bench/ratio_main.h"
#include "engine/core/world.h"
#include "engine/testing/ui_driver.h"
#include "game/home/main_ui.h"
#include "game/home/startup/splash_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

const game::GameConfig& Config() {
  static const game::GameConfig config = bench::ShippedConfig();
  return config;
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void BM_StartUpToTheInteractiveHome(benchmark::State& state) {
  double total = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    bench::HomeWorld home(Config());
    game::RegisterScenes(home.world, home.services);
    home.world.LoadSceneNow(game::kFirstScene);
    home.world.StepFrames(1);
    Clock::duration work = Clock::now() - start;
    state.PauseTiming();
    game::SplashScreen* splash = home.world.FindObjectOfType<game::SplashScreen>();
    home.world.StepUntil([&] { return splash->buttonShown(); }, 600);
    state.ResumeTiming();
    // The frame the button shows on, drawn, then the tap and the home's first drawn frame.
    const Clock::time_point tap = Clock::now();
    home.world.StepFrames(1);
    splash->OnTapToStartClick();
    home.world.StepFrames(2);
    work += Clock::now() - tap;
    if (game::MainUI::Instance(home.world) == nullptr) state.SkipWithError("no home");
    total += Milliseconds(work);
  }
  state.counters["ms"] = benchmark::Counter(total / static_cast<double>(state.iterations()));
}

void BM_FloorEmptyScenes(benchmark::State& state) {
  double total = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    bench::HomeWorld home(Config());
    home.world.scenes().Register(game::kFirstScene, [](engine::World&) {});
    home.world.scenes().Register(game::kMainUIScene, [](engine::World&) {});
    home.world.LoadSceneNow(game::kFirstScene);
    home.world.StepFrames(1);
    Clock::duration work = Clock::now() - start;
    state.PauseTiming();
    home.world.StepFrames(119);
    state.ResumeTiming();
    const Clock::time_point tap = Clock::now();
    home.world.StepFrames(1);
    home.world.LoadScene(game::kMainUIScene);
    home.world.StepFrames(2);
    work += Clock::now() - tap;
    total += Milliseconds(work);
  }
  state.counters["ms"] = benchmark::Counter(total / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_StartUpToTheInteractiveHome)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FloorEmptyScenes)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_StartUpToTheInteractiveHome/iterations:5", "BM_FloorEmptyScenes/iterations:5"}});
}
