#include "game/home/main_ui.h"

#include "engine/core/log.h"

namespace game {

void MainUI::ShowMissionDone(const MissionItem& mission) {
  engine::Log::Info("home: mission done: {}", mission.Description);
}

void MainUI::ShowMiniShop(TypeCurrency currency) {
  engine::Log::Info("home: mini shop for currency {}", static_cast<int>(currency));
}

void MainUI::CheckAndShowOfferPackForce() {
  engine::Log::Info("home: forced offer check");
}

}  // namespace game
