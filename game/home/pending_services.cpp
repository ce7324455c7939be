#include "game/home/pending_services.h"

#include "engine/core/log.h"

namespace game::pending {

void AudioManager::Click(engine::World&) {
  engine::Log::Info("audio (not built): click");
}

void AudioManager::BackClick(engine::World&) {
  engine::Log::Info("audio (not built): back click");
}

void AudioManager::StartSplashMusic(engine::World&) {
  engine::Log::Info("audio (not built): start-up music");
}

void AudioManager::StartMenuMusic(engine::World&) {
  engine::Log::Info("audio (not built): menu music");
}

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
