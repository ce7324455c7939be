#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/command_line.h"
#include "app/deck_option.h"
#include "app/desktop_ad_overlay.h"
#include "app/desktop_services.h"
#include "app/desktop_store_dialog.h"
#include "app/engine_demo.h"
#include "app/startup_loads.h"
#include "app/startup_timer.h"
#include "app/ui_gallery.h"
#include "engine/audio/audio_system.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/render_system.h"
#include "engine/render/windowed_runner.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/loading_view.h"
#include "game/data/app_data.h"
#include "game/editor/map_editor.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/level_design_scene.h"
#include "game/scenes/scene_list.h"
#include "game/services/analytics_manager.h"
#include "game/services/notification_manager.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Large blocks (a sprite's raster, a texture of a software GL driver) go back to the system
  // when freed; by default glibc raises this threshold past the first such block freed and then
  // keeps them all in the heap, which only ever grows.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Each thread that allocates gets an arena of its own by default, which keeps what it frees;
  // a batch of sprite rasters runs on a worker per core, and that left a megabyte or two
  // behind for good. Four arenas serve the few threads that allocate at once.
  mallopt(M_ARENA_MAX, 4);
#endif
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
  app::StartupTimer startupTimer(options.headless);

  // The configuration, the fonts and the string table load beside the window as it opens. A
  // broken configuration still stops the game before any scene is built, with every broken
  // rule named; a broken font list or string table likewise.
  const std::filesystem::path configFolder =
      options.configDir.empty() ? std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config"
                                : std::filesystem::path(options.configDir);
  app::StartupLoads loads(
      options.dataDir, configFolder,
      std::filesystem::path(GATEHOLD_SOURCE_DIR) / engine::Localization::kTablePath);
  std::unique_ptr<engine::RenderSystem> renderer =
      options.headless
          ? engine::RenderSystem::CreateHeadless(options.windowWidth, options.windowHeight)
          : engine::RenderSystem::CreateWindowed("Gatehold", options.windowWidth,
                                                 options.windowHeight);
  app::StartupLoads::Loaded loaded = loads.Take();
  const std::unique_ptr<app::DesktopServices> desktop = std::move(loaded.desktop);
  if (desktop == nullptr) {
    std::fprintf(stderr, "gatehold: %s\n", loaded.error.c_str());
    return 1;
  }
  if (renderer == nullptr) {
    std::fprintf(stderr, "gatehold: cannot %s (see the log above)\n",
                 options.headless ? "create the headless renderer" : "open the window");
    return 1;
  }
  if (loaded.text == nullptr || loaded.strings == nullptr) {
    std::fprintf(stderr, "gatehold: %s\n", loaded.error.c_str());
    return 1;
  }
  const game::GameServices& services = desktop->services();
  game::AnalyticsManager::UseClients(&services.gameAnalytics, &services.appAnalytics);
  game::NotificationManager::UseService(&services.notifications);

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  engine::World world(options.seed.value_or(engine::Random::kDefaultSeed));
  // Input first: the physics module's press dispatch reads this frame's pointer.
  world.AddSystem(std::make_unique<app::ServicePump>(*desktop));
  world.AddSystem(std::make_unique<engine::Input>());
  world.AddSystem(std::make_unique<engine::Physics2D>(world));
  engine::RenderSystem& render = world.AddSystem(std::move(renderer));
  // Text before the interface, which reads the pointer (after input) and sets labels with it.
  world.AddSystem(std::move(loaded.text));
  world.AddSystem(std::make_unique<engine::UiSystem>());
  // The string table behind every localised label.
  world.AddSystem(std::move(loaded.strings));
  // A window opens the audio device (without one it logs a line and plays nothing); a headless
  // run never does, and keeps the same bookkeeping.
  world.AddSystem(std::make_unique<engine::AudioSystem>(
      engine::AudioSystem::Options{.silent = options.headless}));

  // Only the window shows the ad stand-in; headless runs let its ads run out unwatched.
  // Likewise the simulated store's purchase dialog: headless purchases wait unanswered.
  if (!options.headless) {
    app::DesktopAdOverlay::Create(world, desktop->rewardedAds());
    app::DesktopStoreDialog::Create(world, desktop->simulatedStore());
  }

  game::RegisterScenes(world, services);
  app::RegisterEngineDemo(world);
  app::RegisterUiGallery(world);
  const std::string scene = options.scene.empty() ? game::kFirstScene : options.scene;
  if (!world.scenes().Contains(scene)) {
    std::fprintf(stderr, "gatehold: no scene named '%s'\n", scene.c_str());
    return 2;
  }
  if (!options.map.empty() && (scene != game::kLevelDesignScene || !options.level.empty())) {
    std::fprintf(stderr,
                 "gatehold: --map opens a map in the level editor: use it with --scene %s\n",
                 game::kLevelDesignScene);
    return 2;
  }
  if (options.level.empty() && scene != game::kMainUIScene) {
    world.LoadSceneNow(scene);
    if (!options.map.empty()) {
      game::MapEditor* editor = game::MapEditor::Instance(world);
      const std::vector<game::EditorMessage> problems =
          editor == nullptr ? std::vector<game::EditorMessage>{} : editor->OpenMap(options.map);
      if (!problems.empty()) {
        std::fprintf(stderr, "gatehold: cannot open the map '%s':\n%s\n", options.map.c_str(),
                     game::DescribeMessages(world, problems).c_str());
        return 2;
      }
    }
  } else if (options.level.empty()) {
    // The home needs the kept-alive services of the first scene, which it skips.
    world.LoadSceneNow(game::kFirstScene);
    world.LoadSceneNow(game::kMainUIScene);
  } else {
    // A developer's shortcut into a battle, until the home screens lead there: the first
    // scene has made the data store; the battle reads its level from it.
    world.LoadSceneNow(game::kFirstScene);
    game::AppData* data = game::AppData::Instance(world);
    if (data == nullptr || data->GetLevelDataByName(options.level, options.dungeon) == nullptr) {
      std::fprintf(stderr, "gatehold: no %s named '%s'\n", options.dungeon ? "dungeon" : "level",
                   options.level.c_str());
      return 2;
    }
    data->SetCurrentNameLevel(options.level, options.dungeon);
    if (!options.deck.empty()) {
      if (const std::string problem = app::ApplyDeckOption(*data, options.deck); !problem.empty()) {
        std::fprintf(stderr, "gatehold: %s\n", problem.c_str());
        return 2;
      }
    }
    world.LoadSceneNow(game::kGameScene);
  }

  std::uint64_t frame = 0;
  auto more = [&] {
    return !world.quitRequested() && !interrupted && (!options.frames || frame < *options.frames);
  };
  if (options.headless) {
    engine::HeadlessRunner runner(world);
    // Nobody can tap a headless battle's loading screen: the run takes the tap to start itself,
    // through the input, once loading is done, so the picture shows the battle.
    bool startTapped = options.level.empty();
    for (; more(); ++frame) {
      runner.RunFrames(1);
      startupTimer.AfterFrame(world);
      if (startTapped) continue;
      game::GameManager* battle = game::GameManager::Instance(world);
      if (battle != nullptr && battle->loadingView && battle->loadingView->finished()) {
        world.GetSystem<engine::Input>()->Tap(
            {static_cast<float>(render.screenWidth()) * 0.5f, 10.0f});
        startTapped = true;
      }
    }
  } else {
    engine::WindowedRunner runner(world, render);
    for (; more() && runner.RunFrame(); ++frame) {
      startupTimer.AfterFrame(world);
    }
  }

  int status = 0;
  if (!options.screenshot.empty()) {
    std::string error;
    if (render.SaveScreenshot(world, options.screenshot, &error)) {
      engine::Log::Info("wrote {} after {} frames", options.screenshot, frame);
    } else {
      std::fprintf(stderr, "gatehold: cannot write the screenshot: %s\n", error.c_str());
      status = 1;
    }
  }
  // The storage counts the writes that failed; the save system also the saves it refused.
  int failedSaves = desktop->failedSaves();
  if (game::AppData* data = game::AppData::Instance(world)) {
    failedSaves = std::max(failedSaves, data->saveSystem().failedWrites());
  }
  world.Quit();
  game::AnalyticsManager::UseClients(nullptr, nullptr);  // the clients go with `desktop`
  game::NotificationManager::UseService(nullptr);
  // A headless run is a test or a script: progress that did not reach the disk is a failure.
  if (options.headless && failedSaves > 0) {
    std::fprintf(stderr, "gatehold: %d save(s) failed in this run; its progress is not saved\n",
                 failedSaves);
    status = 1;
  }
  return status;
}
