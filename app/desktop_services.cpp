#include "app/desktop_services.h"

#include "engine/core/log.h"
#include "game/data/config/load_game_config.h"
#include "platform/ads/desktop_rewarded_ads.h"
#include "platform/analytics/desktop_app_analytics.h"
#include "platform/analytics/desktop_game_analytics.h"
#include "platform/clock/system_clock.h"
#include "platform/device/desktop_device.h"
#include "platform/notifications/desktop_notification_service.h"
#include "platform/preferences/file_preferences.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_storage.h"

namespace app {

namespace {

// Platform code logs through a sink so that it needs no engine; here it joins the engine's log.
platform::LogSink EngineLog() {
  return [](std::string_view line) { engine::Log::Info("{}", line); };
}

platform::DesktopDeviceSources DeviceSources() {
  platform::DesktopDeviceSources sources;
  sources.log = EngineLog();
  return sources;
}

}  // namespace

struct DesktopServices::Parts {
  explicit Parts(const std::filesystem::path& folder)
      : storage(folder),
        device(DeviceSources()),
        gameAnalytics(storage, clock, EngineLog()),
        appAnalytics(storage, clock, EngineLog()),
        notifications(storage, clock, EngineLog()),
        preferences(storage),
        rewardedAds(clock, EngineLog()) {}

  platform::FileStorage storage;
  platform::SystemClock clock;
  platform::DesktopDevice device;
  platform::DesktopGameAnalytics gameAnalytics;
  platform::DesktopAppAnalytics appAnalytics;
  platform::DesktopNotificationService notifications;
  platform::FilePreferences preferences;
  platform::DesktopRewardedAds rewardedAds;
};

std::unique_ptr<DesktopServices> DesktopServices::Create(const std::string& dataDirOption,
                                                         const std::filesystem::path& configFolder,
                                                         std::string& error) {
  game::GameConfigResult loaded = game::LoadGameConfig(configFolder);
  if (!loaded.config) {
    error = "the configuration in " + configFolder.string() + " is not valid:\n" +
            game::FormatConfigErrors(loaded.errors);
    return nullptr;
  }
  auto folder = platform::ResolveDataFolder(dataDirOption);
  if (!folder) {
    error = "no data folder: " + folder.error().message;
    return nullptr;
  }
  return std::unique_ptr<DesktopServices>(
      new DesktopServices(std::move(folder).value(), std::move(*loaded.config), configFolder));
}

DesktopServices::DesktopServices(std::filesystem::path dataFolder, game::GameConfig config,
                                 const std::filesystem::path& configFolder)
    : dataFolder_(std::move(dataFolder)),
      config_(std::move(config)),
      parts_(std::make_unique<Parts>(dataFolder_)) {
  // Before anything of this run writes: what writes killed part-way left behind.
  if (const int removed = parts_->storage.RemoveStaleTemporaryFiles(); removed > 0) {
    engine::Log::Info("storage: removed {} temporary file(s) of interrupted writes", removed);
  }
  services_ = std::make_unique<game::GameServices>(
      game::GameServices{config_, parts_->storage, parts_->clock, parts_->device,
                         parts_->gameAnalytics, parts_->appAnalytics, parts_->notifications,
                         parts_->preferences, parts_->rewardedAds, configFolder});
}

DesktopServices::~DesktopServices() = default;

int DesktopServices::failedSaves() const {
  return parts_->storage.failedReplaceCount();
}

platform::DesktopRewardedAds& DesktopServices::rewardedAds() {
  return parts_->rewardedAds;
}

void DesktopServices::DispatchPending() {
  parts_->appAnalytics.DispatchPending();
  parts_->rewardedAds.DispatchPending();
}

void ServicePump::BeginFrame(engine::World&) {
  services_->DispatchPending();
}

}  // namespace app
