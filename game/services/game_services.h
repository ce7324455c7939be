#pragma once

#include <filesystem>

namespace platform {
class AppAnalyticsClient;
class Clock;
class Device;
class GameAnalyticsClient;
class NotificationService;
class Preferences;
class RewardedAdClient;
class Storage;
struct StoreBilling;
}  // namespace platform

namespace game {

struct GameConfig;

// What the game is given at start: the validated configuration and the device services.
// The app owns all of them and keeps them alive longer than the world; scenes hand them to
// the components that need them.
struct GameServices {
  const GameConfig& config;
  platform::Storage& storage;
  const platform::Clock& clock;
  platform::Device& device;
  platform::GameAnalyticsClient& gameAnalytics;
  platform::AppAnalyticsClient& appAnalytics;
  platform::NotificationService& notifications;
  platform::Preferences& preferences;
  platform::RewardedAdClient& rewardedAds;
  // The stores' billing clients; null where nothing is sold (tests of other screens), in which
  // case the first scene has no payment components and every purchase does nothing.
  const platform::StoreBilling* billing = nullptr;
  // The folder the configuration was read from; the level editor saves its maps there. Empty
  // when the configuration came from elsewhere: the editor then saves nothing.
  std::filesystem::path configFolder = {};
  // The player file is written by a thread of its own (the game); tests keep plain writes.
  bool saveInBackground = false;
};

}  // namespace game
