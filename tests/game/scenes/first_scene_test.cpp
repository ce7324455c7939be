/*
 * Boots the game's first scene on a headless test world with fake platform services and checks
 * what is running afterwards. A test builds its own Boot, registers the scenes with those
 * services, loads the first scene and steps a few frames. It then looks up the managers through
 * their Instance calls and reads the fakes to see what reached storage, ads or audio. Anything the
 * scene should meet at start, such as an audio system or failing storage, has to be set up before
 * the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/testing/test_world.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/data/save/save_crypto.h"
#include "game/home/data_folder_notice.h"
#include "game/scenes/scene_list.h"
#include "game/services/ad_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/game_services.h"
#include "game/services/shop_manager.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "platform/billing/fake_store_billing.h"
#include "platform/clock/fake_clock.h"
#include "platform/device/fake_device.h"
#include "platform/notifications/fake_notification_service.h"
#include "platform/preferences/fake_preferences.h"
#include "platform/storage/fake_storage.h"

namespace game {
namespace {

// The shipped configuration and fake device services: what the app hands the game at start.
struct Boot {
  // A configuration that fails to load is reported with its errors, and the test carries on with a
  // default one. EXPECT is needed here because ASSERT cannot be used in a lambda that returns a
  // value.
  GameConfig config = [] {
    GameConfigResult loaded =
        LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
    EXPECT_TRUE(loaded.config.has_value()) << FormatConfigErrors(loaded.errors);
    return loaded.config.value_or(GameConfig{});
  }();
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakeDevice device;
  platform::FakeGameAnalytics gameAnalytics;
  platform::FakeAppAnalytics appAnalytics;
  platform::FakeNotificationService notifications;
  platform::FakePreferences preferences;
  platform::FakeRewardedAds rewardedAds;
  platform::FakeStoreBilling stores;
  GameServices services{config,       storage,       clock,       device,      gameAnalytics,
                        appAnalytics, notifications, preferences, rewardedAds, &stores.billing};
  // Declared last, so it is destroyed first, while the fakes above still exist.
  engine::testing::TestWorld world;
};

TEST(FirstScene, StartsTheDataStoreWhichWritesANewPlayersFile) {
  Boot boot;
  RegisterScenes(boot.world, boot.services);
  boot.world.LoadSceneNow(kFirstScene);
  boot.world.StepFrames(2);

  AppData* data = AppData::Instance(boot.world);
  ASSERT_NE(data, nullptr);
  const auto file = boot.storage.Read("userData2.json");
  ASSERT_TRUE(file.ok());
  EXPECT_TRUE(SaveCrypto::IsEncrypted(*file));
  EXPECT_EQ(data->coin(), data->userData().CoinCollect - data->userData().CoinConsume);
}

TEST(FirstScene, TheDataStoreOutlivesTheNextScene) {
  Boot boot;
  RegisterScenes(boot.world, boot.services);
  // This scene creates a single plain object, so a manager found after the switch must have
  // survived from the first scene.
  boot.world.scenes().Register("Next", [](engine::World& w) { w.CreateObject("next"); });
  boot.world.LoadSceneNow(kFirstScene);
  boot.world.LoadScene("Next");
  boot.world.StepFrames(1);
  EXPECT_EQ(boot.world.activeSceneName(), "Next");
  EXPECT_NE(AppData::Instance(boot.world), nullptr);
  const ShopManager* shop = ShopManager::Instance(boot.world);
  ASSERT_NE(shop, nullptr);
  EXPECT_NE(shop->ActiveMarket(), nullptr) << "the shipped catalogue has the active store";
  EXPECT_NE(AdManager::Instance(boot.world), nullptr);
}

TEST(FirstScene, StartsTheAdManagerWhichAsksForAnAd) {
  Boot boot;
  RegisterScenes(boot.world, boot.services);
  boot.world.LoadSceneNow(kFirstScene);
  EXPECT_NE(AdManager::Instance(boot.world), nullptr);
  EXPECT_EQ(boot.rewardedAds.configuredAppIds.size(), 1u);
  EXPECT_EQ(boot.rewardedAds.prepareRequests.size(), 1u);
}

TEST(FirstScene, StartsTheAudioManagerAtTheNewPlayersVolumesForEveryScene) {
  Boot boot;
  auto& audio = boot.world.AddSystem(
      std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{.silent = true}));
  RegisterScenes(boot.world, boot.services);
  boot.world.scenes().Register("Next", [](engine::World& w) { w.CreateObject("next"); });
  boot.world.LoadSceneNow(kFirstScene);
  boot.world.StepFrames(1);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.5f);
  boot.world.LoadScene("Next");
  boot.world.StepFrames(1);
  AudioManager* manager = AudioManager::Instance(boot.world);
  ASSERT_NE(manager, nullptr);
  manager->StartMenuMusic();
  EXPECT_EQ(audio.music(), manager->menuMusic);
  // Without this check the comparison above would also pass if both ids were 0.
  EXPECT_NE(manager->menuMusic, 0u) << "the scene gave it its clips";
}

TEST(FirstScene, SaysOnceWhenNothingCanBeSavedAndShowsTheNotice) {
  // The writable pass is the control: no error and a hidden notice. The read-only pass expects one
  // error and a visible notice.
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only data folder" : "writable data folder");
    Boot boot;
    // Set before the load, because the new player's file is written while the scene starts.
    boot.storage.FailAllWrites(readOnly);
    std::vector<std::string> errors;
    const engine::Log::Sink previous =
        engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    RegisterScenes(boot.world, boot.services);
    boot.world.LoadSceneNow(kFirstScene);
    boot.world.StepFrames(3);
    // Restored before the assertions: the sink refers to the local list, and a failed ASSERT
    // returns from the test at once, which would leave the log with a dangling reference.
    engine::Log::SetSink(previous);

    const auto notices = boot.world.FindObjectsOfType<DataFolderNotice>();
    // The notice object exists in both passes and differs in whether it is shown.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->shown(), readOnly);
    EXPECT_EQ(AppData::Instance(boot.world)->dataFolderWritable(), !readOnly);
    EXPECT_EQ(errors.size(), readOnly ? 1u : 0u) << ::testing::PrintToString(errors);
    EXPECT_EQ(boot.storage.failedReplaceCount() > 0, readOnly) << "the new player's file";
  }
}

}  // namespace
}  // namespace game
