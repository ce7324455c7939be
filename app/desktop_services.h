#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/system.h"
#include "game/data/config/game_config.h"
#include "game/services/game_services.h"

namespace platform {
class DesktopRewardedAds;
class SimulatedStore;
}  // namespace platform

namespace app {

// The desktop implementations of every device service, over one data folder, and the
// validated configuration: what the game gets as GameServices. Owned by main for the whole run.
class DesktopServices {
 public:
  // Null, with the reason in `error` (the configuration's broken rules, or a data folder that
  // cannot be found), when the game cannot start.
  static std::unique_ptr<DesktopServices> Create(const std::string& dataDirOption,
                                                 const std::filesystem::path& configFolder,
                                                 std::string& error);
  ~DesktopServices();

  const game::GameServices& services() const { return *services_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // Saves (whole-file writes to the data folder) that have failed in this run.
  int failedSaves() const;
  // The ad stand-in itself, for the window's ad overlay, which watches and closes its ads.
  platform::DesktopRewardedAds& rewardedAds();
  // The simulated app store, for the window's purchase dialog, which answers its purchases.
  platform::SimulatedStore& simulatedStore();
  // Runs the asynchronous replies of the services (the analytics dependency check, the ad
  // and store events) on the main thread; called once per frame.
  void DispatchPending();

 private:
  struct Parts;
  DesktopServices(std::filesystem::path dataFolder, game::GameConfig config,
                  const std::filesystem::path& configFolder);

  std::filesystem::path dataFolder_;
  game::GameConfig config_;
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<game::GameServices> services_;
};

// Joins the frame to run the services' pending replies at its start.
class ServicePump final : public engine::System {
 public:
  explicit ServicePump(DesktopServices& services) : services_(&services) {}
  void BeginFrame(engine::World&) override;

 private:
  DesktopServices* services_;
};

}  // namespace app
