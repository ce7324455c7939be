/*
 * Builds reminders from localized text and a fire time and hands them to the attached notification
 * service. Each send or cancel function first goes through Ready, which supplies the service and
 * the data store. For the come-back and offer reminders, the ids the service returns are saved in
 * the player's data, and the next send reads them back to cancel the old reminders before
 * scheduling new ones. The attached pointer is the only state kept here, so UseService has to run
 * before a channel or a reminder can be registered.
 */
#include "game/services/notification_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "game/data/app_data.h"
#include "platform/clock/clock.h"
#include "platform/clock/local_time.h"
#include "platform/clock/ticks.h"
#include "platform/notifications/notification_service.h"

namespace game {

namespace {

// File-wide rather than per world, so the service stays attached when a different world is passed
// in.
platform::NotificationService* attached = nullptr;

// Falls back to the key itself when the world has no Localization system, so a reminder still gets
// a title and a text.
std::string Text(const engine::World& world, std::string_view key) {
  const auto* strings = world.GetSystem<engine::Localization>();
  return strings != nullptr ? strings->Lookup(key) : std::string(key);
}

// What every reminder shares: icons, auto-cancel, and the fire time `delayTicks` of local wall
// time after `now`.
platform::Notification Reminder(const AppData& data, std::int64_t now, std::int64_t delayTicks,
                                std::string title, std::string text) {
  platform::Notification notification;
  notification.title = std::move(title);
  notification.text = std::move(text);
  notification.smallIcon = NotificationManager::kSmallIcon;
  notification.largeIcon = NotificationManager::kLargeIcon;
  notification.fireTimeUtcTicks = platform::UtcTicksAfterLocalDelay(data.clock(), now, delayTicks);
  notification.autoCancel = true;
  return notification;
}

// An id may belong to a reminder that is still waiting or to one already on display, and the
// callers do not know which, so both are cancelled.
void Cancel(platform::NotificationService& service, int id) {
  service.CancelScheduled(id);
  service.CancelShown(id);
}

// The attached service and the world's data store, or nothing (logged) when either is missing.
bool Ready(const engine::World& world, platform::NotificationService*& service, AppData*& data) {
  // Both outputs are written even when the result is false, so a caller may use them only after
  // true. The service is tested first, and its absence returns without a log line.
  service = attached;
  data = AppData::Instance(world);
  if (service == nullptr) return false;
  if (data == nullptr) {
    engine::Log::Warning("notifications: no data store to keep the reminders' ids");
    return false;
  }
  return true;
}

}  // namespace

void NotificationManager::UseService(platform::NotificationService* service) {
  attached = service;
}

void NotificationManager::RegisterChannel() {
  if (attached == nullptr) return;
  attached->RegisterChannel({std::string(kChannelId), std::string(kChannelName),
                             std::string(kChannelDescription),
                             platform::NotificationImportance::Default});
}

void NotificationManager::SendNotificationsReturnGame(engine::World& world) {
  platform::NotificationService* service = nullptr;
  AppData* data = nullptr;
  if (!Ready(world, service, data)) return;
  // The old ids have to be cancelled before the save at the end overwrites the list; after that
  // nothing here would know them, and the old reminders would still fire.
  CancelReturnGame(world);
  const std::string title = Text(world, kTitleReturnGame);
  // Read once, so all the fire times in the loop are measured from the same instant.
  const std::int64_t now = data->clock().UtcNowTicks();
  std::vector<std::int32_t> ids;
  // Starts at 1, so with kReturnGameDays at 6 the delays run from one day to six. Each day draws
  // its own text, so two days may show the same one.
  for (int day = 1; day <= kReturnGameDays; ++day) {
    std::string text =
        GetRandomLocalizedString(world, engine::Localization::kTableName, AttackGameDescriptions);
    ids.push_back(service->Schedule(
        Reminder(*data, now, day * platform::kTicksPerDay, title, std::move(text)), kChannelId));
  }
  data->SaveReturnNotificationId(std::move(ids));
}

void NotificationManager::SendNotificationReturnOfferPack(engine::World& world) {
  platform::NotificationService* service = nullptr;
  AppData* data = nullptr;
  if (!Ready(world, service, data)) return;
  // Comes before the save below for the same reason as with the come-back reminders: the record
  // holds one id, and the new one replaces it.
  CancelReturnOfferPack(world);
  const platform::Notification reminder =
      Reminder(*data, data->clock().UtcNowTicks(), kOfferPackDays * platform::kTicksPerDay,
               Text(world, kTitleOfferPack),
               GetRandomLocalizedString(world, engine::Localization::kTableName,
                                        ReturnOfferPackDescription));
  data->SaveReturnOfferPackNotificationId(service->Schedule(reminder, kChannelId));
}

void NotificationManager::SendNotificationDailyReward(engine::World& world) {
  platform::NotificationService* service = nullptr;
  AppData* data = nullptr;
  if (!Ready(world, service, data)) return;
  const platform::Notification reminder = Reminder(
      *data, data->clock().UtcNowTicks(), kDailyRewardHours * platform::kTicksPerHour,
      Text(world, kTitleDailyReward),
      GetRandomLocalizedString(world, engine::Localization::kTableName, DailyRewardDescriptions));
  // The returned id is dropped, so the cancel functions here cannot reach this reminder later.
  service->Schedule(reminder, kChannelId);
}

void NotificationManager::CancelReturnGame(engine::World& world) {
  platform::NotificationService* service = nullptr;
  AppData* data = nullptr;
  if (!Ready(world, service, data)) return;
  // A copy, so the loop does not depend on the stored list that the save below replaces.
  const std::vector<std::int32_t> ids = data->userData().returnNotificationId;
  if (ids.empty()) return;
  for (std::int32_t id : ids)
    Cancel(*service, id);
  data->SaveReturnNotificationId({});
}

void NotificationManager::CancelReturnOfferPack(engine::World& world) {
  platform::NotificationService* service = nullptr;
  AppData* data = nullptr;
  if (!Ready(world, service, data)) return;
  const std::int32_t id = data->userData().returnOfferPackNotificationId;
  // -1 marks that no reminder is stored; returning here also avoids writing the same value again.
  if (id == -1) return;
  Cancel(*service, id);
  data->SaveReturnOfferPackNotificationId(-1);
}

std::string NotificationManager::GetRandomLocalizedString(engine::World& world,
                                                          std::string_view tableName,
                                                          std::span<const std::string_view> keys) {
  // Has to come before the draw, because an empty list has no element to index.
  if (keys.empty()) return {};
  // With three keys the call is Range(0, 3), and the indexing relies on the result being 0, 1 or
  // 2.
  const std::string_view key =
      keys[static_cast<std::size_t>(world.random().Range(0, static_cast<int>(keys.size())))];
  // Checked after the draw, so an unknown table name still uses up one random number and returns
  // one of the given keys.
  if (tableName != engine::Localization::kTableName) {
    engine::Log::Warning("notifications: no string table named '{}'", tableName);
    return std::string(key);
  }
  return Text(world, key);
}

}  // namespace game
