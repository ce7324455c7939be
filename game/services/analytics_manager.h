#pragma once

#include <string>
#include <string_view>

#include "game/data/config/enumerations.h"

namespace platform {
class AppAnalyticsClient;
class GameAnalyticsClient;
}  // namespace platform

namespace game {

// Every analytics event of the game goes through here. It feeds two clients: the game-events
// client (progression, design, business and ad events) and the app-events client (named events
// with typed parameters), which takes events only after its asynchronous dependency check has
// succeeded.
//
// The class is static, as the rest of the game calls it from anywhere, so it cannot be handed
// its clients at construction. Instead the app attaches them once with UseClients before the
// first scene (the desktop stand-ins in the desktop build, recording fakes in tests), and the
// start-up screen calls Inilialize later. Until clients are attached, every event is dropped;
// events sent after UseClients but before Inilialize reach the game-events client as they are.
//
// Event names, parts and parameters are exactly those the dashboards read, misspellings
// ("Reive", "Shirinker") included. All calls come from the main thread.
class AnalyticsManager {
 public:
  AnalyticsManager() = delete;

  // The placement names and ad network of the rewarded-video events.
  static constexpr std::string_view kAdNetwork = "Adivery";
  static constexpr std::string_view kPlacementWinLose = "WinLoseScreen";
  static constexpr std::string_view kPlacementLoadWave = "LoadWave";
  // Every level's progression events are filed under this first part.
  static constexpr std::string_view kSeason = "Season1";

  // Attaches the clients (not owned; they must stay alive until replaced). Passing null
  // detaches. Either way the app-events client counts as not ready until a new check succeeds,
  // and the result of a check started with earlier clients is ignored.
  static void UseClients(platform::GameAnalyticsClient* gameEvents,
                         platform::AppAnalyticsClient* appEvents);
  // Initialises the game-events client and starts the app-events client's dependency check,
  // whose result arrives later on the main thread.
  static void Inilialize();
  // Whether the app-events client passed its dependency check in this run.
  static bool isAppEventsReady();

  static void LevelStart(std::string_view level);
  // `score` is the stars earned (1 to 3).
  static void LevelComplete(std::string_view level, int score);
  static void LevelFail(std::string_view level);
  static void LevelRestart(std::string_view level);

  // Sent before the ad is asked for, ready or not.
  static void StartAdWinLose();
  static void StartAdLoadWave();
  // Sent at the start of the ad's reward action.
  static void GetRewardAdWinLose();
  static void GetRewardAdLoadWave();

  // `amount` is the price as PurchaseAmount gives it; `level` the number of levels won.
  static void Purchase(std::string_view currency, ShopType shopType, std::string_view itemId,
                       int amount, int level);
  static void SendRating(int rating);
  static void SendMilestoneDungeon(std::string_view level, int waveMilestone);
  // `count` is the dungeon's refill count after this refill.
  static void ReFillDungeonTicket(std::string_view level, int count, int price);
  static void UseConsumableAbility(std::string_view nameLevel, int wave,
                                   ConsumableAbilityType type);
  // `currentLevel` is the number of levels won.
  static void ExchangePotion(int countPotion, int currentLevel);
  static void Revive(std::string_view level, int priceRevive);

  // The amount a purchase is reported with: for "USD" the price in cents, otherwise the price
  // itself, rounded to the nearest unit (a float price of 1.05 is 1.0499..., which truncation
  // would report as 104) and clamped to the int range.
  static int PurchaseAmount(std::string_view currency, double price);

  static constexpr std::string_view kCentsCurrency = "USD";
};

}  // namespace game
