#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/scenes/scene_list.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "gatehold: %s\n%s", parsed.error.c_str(), app::Usage(argv[0]).c_str());
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::fputs(app::Usage(argv[0]).c_str(), stdout);
    return 0;
  }
  if (!options.headless) {
    engine::Log::Warning("the windowed runner is not built yet; running headless");
  }

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  engine::World world(options.seed.value_or(engine::Random::kDefaultSeed));
  game::RegisterScenes(world);
  world.LoadSceneNow(game::kFirstScene);

  engine::HeadlessRunner runner(world);
  std::uint64_t frame = 0;
  while (!world.quitRequested() && !interrupted && (!options.frames || frame < *options.frames)) {
    runner.RunFrames(1);
    ++frame;
  }
  world.Quit();
  return 0;
}
