/*
 * Sets up what a home benchmark runs in: a configuration is loaded or the process ends, then a
 * fixture binds the fakes into one service bundle and adds the systems to a world. A caller edits
 * the configuration first if it needs to, keeps it alive as long as the fixture, and then
 * registers and loads scenes through the fixture's world and services. The analytics clients are
 * static state, so two fixtures must not be alive at once.
 */
#pragma once

// The game's start-up and home scenes for the home benchmarks: the shipped configuration (or
// one edited before the first scene), fake device services over an empty data folder, and a
// world with the modules the app adds, drawing every frame into the headless renderer.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/data/config/load_game_config.h"
#include "game/scenes/scene_list.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_services.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "platform/clock/fake_clock.h"
#include "platform/device/fake_device.h"
#include "platform/notifications/fake_notification_service.h"
#include "platform/preferences/fake_preferences.h"
#include "platform/storage/fake_storage.h"

namespace bench {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

// Returns by value, so each caller may edit its own copy. A failed load prints the errors and
// exits with status 1, so no caller has to handle a missing configuration.
inline game::GameConfig ShippedConfig() {
  game::GameConfigResult loaded =
      game::LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  if (!loaded.config) {
    std::fprintf(stderr, "%s\n", game::FormatConfigErrors(loaded.errors).c_str());
    std::exit(1);
  }
  return std::move(*loaded.config);
}

// The device services of a first start, and the world the app builds around the game.
struct HomeWorld {
  // Only a reference to the configuration is kept, so a temporary passed here would leave it
  // dangling.
  explicit HomeWorld(const game::GameConfig& config) : config(config) {
    game::AnalyticsManager::UseClients(&gameAnalytics, &appAnalytics);
    world.AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{.silent = true}));
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    render = &world.AddSystem(engine::RenderSystem::CreateHeadless(kWidth, kHeight));
    render->SetDrawEveryFrame(true);
    std::string error;
    auto text = engine::TextRenderer::Create(error);
    auto strings = engine::Localization::Load(
        (std::filesystem::path(GATEHOLD_SOURCE_DIR) / engine::Localization::kTablePath).string(),
        error);
    if (text == nullptr || strings == nullptr) {
      std::fprintf(stderr, "home bench: %s\n", error.c_str());
      std::exit(1);
    }
    world.AddSystem(std::move(text));
    ui = &world.AddSystem(std::make_unique<engine::UiSystem>());
    world.AddSystem(std::move(strings));
  }
  ~HomeWorld() {
    // Quit comes first, while the fakes are still installed, so that whatever reports analytics
    // during it still reaches them. The static pointers are cleared before the members they point
    // to are destroyed.
    world.Quit();
    game::AnalyticsManager::UseClients(nullptr, nullptr);
  }
  HomeWorld(const HomeWorld&) = delete;
  HomeWorld& operator=(const HomeWorld&) = delete;

  const game::GameConfig& config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakeDevice device;
  platform::FakeGameAnalytics gameAnalytics;
  platform::FakeAppAnalytics appAnalytics;
  platform::FakeNotificationService notifications;
  platform::FakePreferences preferences;
  platform::FakeRewardedAds rewardedAds;
  // Members are built in this order and destroyed in reverse: the services bind to fakes that
  // already exist, and the world below goes first, while the services are still alive.
  game::GameServices services{config,       storage,       clock,       device,     gameAnalytics,
                              appAnalytics, notifications, preferences, rewardedAds};
  engine::testing::TestWorld world;
  // These three point to systems the world owns, and are valid only as long as it is.
  engine::Input* input = nullptr;
  engine::RenderSystem* render = nullptr;
  engine::UiSystem* ui = nullptr;
};

}  // namespace bench
