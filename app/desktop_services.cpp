/*
 * Builds the desktop service objects over one data folder and hands them to the game as a single
 * GameServices record. Create loads the configuration and finds the data folder, and constructs
 * nothing if either fails. The constructor then builds the parts, clears leftovers in the folder,
 * starts the storage probe and fills in the record. From then on ServicePump calls DispatchPending
 * at the start of each frame, which delivers the replies the services have queued. The objects
 * refer to one another, so the order in which they are declared matters throughout.
 */
#include "app/desktop_services.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/locale/invariant_format.h"
#include "game/data/config/load_game_config.h"
#include "game/services/store_keys.h"
#include "platform/ads/desktop_rewarded_ads.h"
#include "platform/analytics/desktop_app_analytics.h"
#include "platform/analytics/desktop_game_analytics.h"
#include "platform/billing/desktop_bazaar_billing.h"
#include "platform/billing/desktop_google_play_billing.h"
#include "platform/billing/desktop_myket_billing.h"
#include "platform/billing/simulated_store.h"
#include "platform/billing/store_billing.h"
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
  // The line is passed as an argument, not as the format, so braces in it are printed as they are.
  return [](std::string_view line) { engine::Log::Info("{}", line); };
}

platform::DesktopDeviceSources DeviceSources() {
  platform::DesktopDeviceSources sources;
  sources.log = EngineLog();
  return sources;
}

// What the simulated store's dialog and product fetch show of each product: every store's
// catalogue, the first entry of an id standing.
std::vector<platform::SimulatedProduct> StoreCatalogue(const game::GameConfig& config) {
  std::vector<platform::SimulatedProduct> products;
  // Adds a product unless its id is already listed. When two markets sell the same id, the title
  // and price from the earlier market stay; within a market, gold comes before gems and gems
  // before offer packs.
  auto add = [&](const std::string& id, std::string title, float price) {
    for (const auto& p : products) {
      if (p.productId == id) return;
    }
    products.push_back({id, std::move(title), price, engine::FormatNumber(price, "#,0")});
  };
  for (const game::MarketConfig& market : config.markets.markets) {
    for (const game::ProductData& p : market.goldProducts)
      add(p.productId, fmt::format("{} gold", p.amount), p.price);
    for (const game::ProductData& p : market.gemProducts)
      add(p.productId, fmt::format("{} gems", p.amount), p.price);
    // Offer packs are listed at their discount price, the amount the dialog then shows.
    for (const game::OfferPackData& p : market.OfferPacks) {
      add(p.productId, fmt::format("{} gems and {} gold", p.AmountGem, p.AmountGold),
          p.DiscountPrice);
    }
  }
  return products;
}

}  // namespace

// Holds the concrete platform objects, so that the header needs only forward declarations of them.
// Members are built in the order they are declared, not in the order of the initialiser list, and
// destroyed in reverse. A part that is handed another must therefore be declared after it: storage
// and clock come before the analytics, device before googlePlay, which asks it for the package id,
// and store before the three billings.
struct DesktopServices::Parts {
  Parts(const std::filesystem::path& folder, const game::GameConfig& config)
      : storage(folder),
        device(DeviceSources()),
        gameAnalytics(storage, clock, EngineLog()),
        appAnalytics(storage, clock, EngineLog()),
        notifications(storage, clock, EngineLog()),
        preferences(storage),
        rewardedAds(clock, EngineLog()),
        store(storage, StoreCatalogue(config), EngineLog()),
        myket(store, EngineLog()),
        bazaar(store, EngineLog()),
        googlePlay(store, std::string(game::GooglePlayKeyData()), device.PackageId(), EngineLog()),
        billing{myket, bazaar, googlePlay} {}

  platform::FileStorage storage;
  // Missing from the initialiser list, so it is default-constructed here, ahead of the parts that
  // take it.
  platform::SystemClock clock;
  platform::DesktopDevice device;
  platform::DesktopGameAnalytics gameAnalytics;
  platform::DesktopAppAnalytics appAnalytics;
  platform::DesktopNotificationService notifications;
  platform::FilePreferences preferences;
  platform::DesktopRewardedAds rewardedAds;
  platform::SimulatedStore store;
  platform::DesktopMyketBilling myket;
  platform::DesktopBazaarBilling bazaar;
  platform::DesktopGooglePlayBilling googlePlay;
  // Groups the three store billings; this is the object the game gets as its billing service.
  platform::StoreBilling billing;
};

std::unique_ptr<DesktopServices> DesktopServices::Create(const std::string& dataDirOption,
                                                         const std::filesystem::path& configFolder,
                                                         std::string& error) {
  // The configuration is checked first, so a broken one is reported before any data folder is
  // looked for.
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
  // The constructor is private, which rules out std::make_unique here.
  return std::unique_ptr<DesktopServices>(
      new DesktopServices(std::move(folder).value(), std::move(*loaded.config), configFolder));
}

// Parts is built from the members dataFolder_ and config_, not from the parameters, which have
// been moved from by then. This relies on both being declared before parts_ in the class.
DesktopServices::DesktopServices(std::filesystem::path dataFolder, game::GameConfig config,
                                 const std::filesystem::path& configFolder)
    : dataFolder_(std::move(dataFolder)),
      config_(std::move(config)),
      parts_(std::make_unique<Parts>(dataFolder_, config_)) {
  // Before anything of this run writes: what writes killed part-way left behind.
  if (const int removed = parts_->storage.RemoveStaleTemporaryFiles(); removed > 0) {
    engine::Log::Info("storage: removed {} temporary file(s) of interrupted writes", removed);
  }
  // The data store's check of the folder at its load is answered from this probe: made here,
  // on the start-up's loading thread, its disk sync is not waited for before the first frame.
  parts_->storage.ProbeAhead();
  // Made last, because it is filled from the parts and the stored configuration. It is also
  // declared last in the class, so it is destroyed before what it was built from.
  services_ = std::make_unique<game::GameServices>(
      game::GameServices{config_, parts_->storage, parts_->clock, parts_->device,
                         parts_->gameAnalytics, parts_->appAnalytics, parts_->notifications,
                         parts_->preferences, parts_->rewardedAds, &parts_->billing, configFolder,
                         /*saveInBackground=*/true});
}

// Defined here because destroying the unique_ptr needs the complete Parts, which the header only
// declares.
DesktopServices::~DesktopServices() = default;

int DesktopServices::failedSaves() const {
  return parts_->storage.failedReplaceCount();
}

// The same object the game uses through its services, so the overlay sees the ads that the game
// starts.
platform::DesktopRewardedAds& DesktopServices::rewardedAds() {
  return parts_->rewardedAds;
}

platform::SimulatedStore& DesktopServices::simulatedStore() {
  return parts_->store;
}

// Replies are run in a fixed order: analytics, then ads, then the three stores. A service that
// gains queued replies has to be added here, or they would wait forever.
void DesktopServices::DispatchPending() {
  parts_->appAnalytics.DispatchPending();
  parts_->rewardedAds.DispatchPending();
  parts_->myket.DispatchPending();
  parts_->bazaar.DispatchPending();
  parts_->googlePlay.DispatchPending();
}

// The world is not used: the replies belong to the services, whichever scene is running.
void ServicePump::BeginFrame(engine::World&) {
  services_->DispatchPending();
}

}  // namespace app
