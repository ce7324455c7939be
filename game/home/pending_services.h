#pragma once

namespace engine {
class World;
}

// Stand-ins for the reminder notifications, which are not built yet. The start-up screen calls
// them by the service's own names; each stand-in logs the call it stands for. Whoever builds
// NotificationManager replaces every `pending::` call with the real one and removes this file.
namespace game::pending {

struct NotificationManager {
  static void RegisterChannel(engine::World& world);
  static void SendNotificationsReturnGame(engine::World& world);
  static void SendNotificationReturnOfferPack(engine::World& world);
};

}  // namespace game::pending
