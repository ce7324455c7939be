#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace platform {
class NotificationService;
}

namespace game {

// Schedules the game's reminders through the device's notification service: six come-back
// reminders over the next six days and an offer reminder a week ahead, both replaced at every
// start, and a daily-reward reminder a day after each claim. The ids of the first two kinds are
// kept in the player's record, so the next start can cancel them.
//
// A static class: the app attaches the service once with UseService before the first scene
// (tests attach the fake); until then every call does nothing. The operations that schedule
// read the data store, the clock, the random source and the string table of `world`.
// Fire times are the device's local time plus the delay, held as UTC ticks: a reminder a day
// ahead keeps its local hour across a daylight-saving change. Texts are in the language current
// when the reminder is scheduled. All calls come from the main thread.
class NotificationManager {
 public:
  NotificationManager() = delete;

  static constexpr std::string_view kChannelId = "game_channel";
  static constexpr std::string_view kChannelName = "Game Notifications";
  static constexpr std::string_view kChannelDescription = "Game reminder notifications";
  static constexpr std::string_view kSmallIcon = "icon_notif_small";
  static constexpr std::string_view kLargeIcon = "icon_notif_large";

  static constexpr std::string_view kTitleReturnGame = "TITLE_NOTIFICATION_ENEMY_ATTACK";
  static constexpr std::string_view kTitleOfferPack = "TITLE_NOTIFICATION_OFFERPACK";
  static constexpr std::string_view kTitleDailyReward = "TITLE_NOTIFICATION_DAILYREWARD";
  static constexpr std::array<std::string_view, 3> DailyRewardDescriptions = {
      "DESCRIPTION_NOTIFICATION_DAILYREWARD_01", "DESCRIPTION_NOTIFICATION_DAILYREWARD_02",
      "DESCRIPTION_NOTIFICATION_DAILYREWARD_03"};
  static constexpr std::array<std::string_view, 3> ReturnOfferPackDescription = {
      "DESCRIPTION_NOTIFICATION_OFFERPACK_01", "DESCRIPTION_NOTIFICATION_OFFERPACK_02",
      "DESCRIPTION_NOTIFICATION_OFFERPACK_03"};
  static constexpr std::array<std::string_view, 6> AttackGameDescriptions = {
      "DESCRIPTION_NOTIFICATION_ENEMY_ATTACK_01", "DESCRIPTION_NOTIFICATION_ENEMY_ATTACK_02",
      "DESCRIPTION_NOTIFICATION_ENEMY_ATTACK_03", "DESCRIPTION_NOTIFICATION_ENEMY_ATTACK_04",
      "DESCRIPTION_NOTIFICATION_ENEMY_ATTACK_05", "DESCRIPTION_NOTIFICATION_ENEMY_ATTACK_06"};

  // Come-back reminders, one on each of the next kReturnGameDays days.
  static constexpr int kReturnGameDays = 6;
  static constexpr int kOfferPackDays = 7;
  static constexpr int kDailyRewardHours = 24;

  // Attaches the device's service (not owned; it must stay alive until replaced); null detaches.
  static void UseService(platform::NotificationService* service);

  // Registers the reminder channel (start-up screen, before the permission request).
  static void RegisterChannel();
  // Cancels the stored come-back reminders and schedules six new ones, storing their ids.
  static void SendNotificationsReturnGame(engine::World& world);
  // Cancels the stored offer reminder and schedules a new one a week ahead, storing its id.
  static void SendNotificationReturnOfferPack(engine::World& world);
  // Schedules one daily-reward reminder a day ahead; nothing is cancelled or stored.
  static void SendNotificationDailyReward(engine::World& world);
  // Cancels each stored come-back reminder, scheduled and shown, then stores an empty list;
  // with none stored it does nothing.
  static void CancelReturnGame(engine::World& world);
  // Cancels the stored offer reminder, scheduled and shown, then stores -1; with none (-1) it
  // does nothing.
  static void CancelReturnOfferPack(engine::World& world);
  // The text of a random key of `keys` in the current language; empty for no keys. The game has
  // one string table ("Localization"); another name is logged and its key read as itself.
  static std::string GetRandomLocalizedString(engine::World& world, std::string_view tableName,
                                              std::span<const std::string_view> keys);
};

}  // namespace game
