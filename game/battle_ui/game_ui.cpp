#include "game/battle_ui/game_ui.h"

#include "engine/core/log.h"

namespace game {

void GameUI::ShowMissionDone(const MissionItem& mission) {
  engine::Log::Info("battle ui: mission done: {}", mission.Description);
}

void GameUI::ShowMiniShop(TypeCurrency currency) {
  engine::Log::Info("battle ui: mini shop for currency {}", static_cast<int>(currency));
}

}  // namespace game
