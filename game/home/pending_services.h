#pragma once

namespace engine {
class World;
}

// Stand-ins for the audio manager and the reminder notifications, which are not built yet.
// The home screens call them by the services' own names; each stand-in logs the call it stands
// for. Whoever builds AudioManager and NotificationManager replaces every `pending::` call
// with the real one and removes this file.
namespace game::pending {

struct AudioManager {
  static void Click(engine::World& world);
  static void BackClick(engine::World& world);
  static void StartSplashMusic(engine::World& world);
  static void StartMenuMusic(engine::World& world);
};

struct NotificationManager {
  static void RegisterChannel(engine::World& world);
  static void SendNotificationsReturnGame(engine::World& world);
  static void SendNotificationReturnOfferPack(engine::World& world);
};

}  // namespace game::pending
