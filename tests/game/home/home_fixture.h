#pragma once

// The first scene and the home over the shipped configuration and fake device services, in a
// world with the input, interface and string-table modules, as the app builds it. Device
// actions, analytics start-up, notification calls and log lines land in one ordered list of
// calls.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/scene_list.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_services.h"
#include "game/services/notification_manager.h"
#include "game/tutorial/tutorial_entry.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/game_analytics_client.h"
#include "platform/billing/fake_store_billing.h"
#include "platform/clock/fake_clock.h"
#include "platform/device/fake_device.h"
#include "platform/notifications/fake_notification_service.h"
#include "platform/preferences/fake_preferences.h"
#include "platform/storage/fake_storage.h"

namespace game::testing {

// A fake device that also notes each action in the shared list of calls.
class OrderedDevice final : public platform::Device {
 public:
  explicit OrderedDevice(std::vector<std::string>& calls) : calls_(calls) {}
  platform::FakeDevice fake;

  std::string TimeZoneId() const override { return fake.TimeZoneId(); }
  platform::Result<std::string> RegionCode() const override { return fake.RegionCode(); }
  int SdkLevel() const override { return fake.SdkLevel(); }
  bool NotificationPermissionGranted() const override {
    return fake.NotificationPermissionGranted();
  }
  void RequestNotificationPermission() override {
    calls_.push_back("device: permission request");
    fake.RequestNotificationPermission();
  }
  std::string PackageId() const override { return fake.PackageId(); }
  platform::Status OpenLink(std::string_view url) override {
    calls_.push_back(fmt::format("device: open {}", url));
    return fake.OpenLink(url);
  }
  void SetKeepScreenOn(bool keepOn) override {
    calls_.push_back(fmt::format("device: keep screen on {}", keepOn));
    fake.SetKeepScreenOn(keepOn);
  }
  bool keepScreenOn() const override { return fake.keepScreenOn(); }

 private:
  std::vector<std::string>& calls_;
};

class OrderedAnalytics final : public platform::GameAnalyticsClient {
 public:
  explicit OrderedAnalytics(std::vector<std::string>& calls) : calls_(calls) {}
  void Initialize() override { calls_.push_back("analytics: initialise"); }
  void SendProgressionEvent(const platform::ProgressionEvent&) override {}
  void SendDesignEvent(const platform::DesignEvent&) override {}
  void SendBusinessEvent(const platform::BusinessEvent&) override {}
  void SendAdEvent(const platform::AdEvent&) override {}

 private:
  std::vector<std::string>& calls_;
};

// The recording notification service that also notes each call in the shared list.
class OrderedNotifications final : public platform::NotificationService {
 public:
  explicit OrderedNotifications(std::vector<std::string>& calls) : calls_(calls) {}
  platform::FakeNotificationService fake;

  void RegisterChannel(const platform::NotificationChannel& channel) override {
    calls_.push_back(fmt::format("notifications: register {}", channel.id));
    fake.RegisterChannel(channel);
  }
  int Schedule(const platform::Notification& notification, std::string_view channelId) override {
    const int id = fake.Schedule(notification, channelId);
    calls_.push_back(fmt::format("notifications: schedule {}", id));
    return id;
  }
  void CancelScheduled(int id) override {
    calls_.push_back(fmt::format("notifications: cancel scheduled {}", id));
    fake.CancelScheduled(id);
  }
  void CancelShown(int id) override {
    calls_.push_back(fmt::format("notifications: cancel shown {}", id));
    fake.CancelShown(id);
  }

 private:
  std::vector<std::string>& calls_;
};

inline GameConfig ShippedConfig() {
  GameConfigResult loaded =
      LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  EXPECT_TRUE(loaded.config.has_value()) << FormatConfigErrors(loaded.errors);
  return loaded.config.value_or(GameConfig{});
}

// Who plays when a test saves no player file of its own: by default a player past the tutorials,
// so the home's own screens show without the tutorial's mask over them; `Fresh` lets the game
// make its new player, who meets the tutorials, as at a first launch.
enum class FirstPlayer { PastTutorials, Fresh };

struct HomeBoot {
  HomeBoot() : HomeBoot(ShippedConfig()) {}
  // With `draw`, the world draws into the headless renderer, so pictures can be taken.
  explicit HomeBoot(GameConfig shipped, bool draw = false,
                    FirstPlayer first = FirstPlayer::PastTutorials)
      : config(std::move(shipped)), firstPlayer(first) {
    previousSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
      calls.push_back(fmt::format("log: {}", line));
    });
    AnalyticsManager::UseClients(&analytics, &appAnalytics);
    NotificationManager::UseService(&notifications);
    audio = &world.AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{.silent = true}));
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    std::string error;
    if (draw) {
      render = &world.AddSystem(engine::RenderSystem::CreateHeadless(1280, 720));
      auto text = engine::TextRenderer::Create(error);
      EXPECT_NE(text, nullptr) << error;
      if (text) world.AddSystem(std::move(text));
    }
    ui = &world.AddSystem(std::make_unique<engine::UiSystem>());
    ui->SetScreenSize({1280.0f, 720.0f});
    auto table = engine::Localization::Load(
        (std::filesystem::path(GATEHOLD_SOURCE_DIR) / engine::Localization::kTablePath).string(),
        error);
    EXPECT_NE(table, nullptr) << error;
    if (table) strings = &world.AddSystem(std::move(table));
    RegisterScenes(world, services);
  }
  ~HomeBoot() {
    world.Quit();
    AnalyticsManager::UseClients(nullptr, nullptr);
    NotificationManager::UseService(nullptr);
    engine::Log::SetSink(previousSink);
  }
  HomeBoot(const HomeBoot&) = delete;
  HomeBoot& operator=(const HomeBoot&) = delete;

  // Writes a player file before the first scene reads it.
  void SavePlayer(const UserData& player) { SaveSystem(storage).SaveData(player); }
  // The player a first launch makes, who meets the tutorials.
  UserData NewPlayer() const { return CreateNewPlayer(config); }
  // `player` past every tutorial: no lesson or home block starts.
  static UserData PastTutorials(UserData player) {
    player.levelTutorial = tutorial::kProgressAfterLevel11;
    player.finishTutorial = true;
    return player;
  }
  // The player file read afresh, as the next launch reads it.
  UserData SavedPlayer() { return SaveSystem(storage).LoadData(config); }
  AppData& data() { return *AppData::Instance(world); }

  void Start() {
    if (firstPlayer == FirstPlayer::PastTutorials && !storage.Exists(SaveSystem::kSavePath))
      SavePlayer(PastTutorials(NewPlayer()));
    world.LoadSceneNow(kFirstScene);
    world.StepFrames(1);
  }
  // The first scene, then the home as the tap leads there; its views have started.
  void EnterHome() {
    Start();
    world.LoadScene(kMainUIScene);
    world.StepFrames(2);
  }
  // Taps an element where the player sees it.
  void Tap(engine::GameObject& element) { engine::testing::UiDriver(world).Tap(element); }
  // The picture of the screen now, also written as PNG to `path`.
  engine::Image Capture(const std::string& path) {
    engine::Image picture = render->Capture(world);
    std::string error;
    EXPECT_TRUE(engine::SavePng(picture, path, &error)) << error;
    return picture;
  }
  bool Logged(std::string_view part) const {
    for (const std::string& call : calls) {
      if (call.find(part) != std::string::npos) return true;
    }
    return false;
  }
  int CountLogged(std::string_view part) const {
    int count = 0;
    for (const std::string& call : calls)
      count += call.find(part) != std::string::npos;
    return count;
  }

  std::vector<std::string> calls;
  engine::Log::Sink previousSink;
  GameConfig config;
  FirstPlayer firstPlayer;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  OrderedDevice device{calls};
  OrderedAnalytics analytics{calls};
  platform::FakeAppAnalytics appAnalytics;
  OrderedNotifications notifications{calls};
  platform::FakePreferences preferences;
  platform::FakeRewardedAds rewardedAds;
  platform::FakeStoreBilling stores;
  GameServices services{config,       storage,       clock,       device,      analytics,
                        appAnalytics, notifications, preferences, rewardedAds, &stores.billing};
  engine::testing::TestWorld world;
  engine::AudioSystem* audio = nullptr;
  engine::Input* input = nullptr;
  engine::UiSystem* ui = nullptr;
  engine::RenderSystem* render = nullptr;
  engine::Localization* strings = nullptr;
};

}  // namespace game::testing
