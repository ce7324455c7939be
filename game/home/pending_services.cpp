/*
 * Each call writes one information line to the log and does nothing else, so no channel is
 * registered, no reminder is scheduled and the world passed in goes unused.
 */
#include "game/home/pending_services.h"

#include "engine/core/log.h"

namespace game::pending {

void NotificationManager::RegisterChannel(engine::World&) {
  engine::Log::Info("notifications (not built): register the reminder channel");
}

void NotificationManager::SendNotificationsReturnGame(engine::World&) {
  engine::Log::Info("notifications (not built): schedule the return reminders");
}

void NotificationManager::SendNotificationReturnOfferPack(engine::World&) {
  engine::Log::Info("notifications (not built): schedule the offer-pack reminder");
}

}  // namespace game::pending
