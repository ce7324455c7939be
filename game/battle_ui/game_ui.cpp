#include "game/battle_ui/game_ui.h"

#include "engine/core/log.h"
#include "game/battle_ui/source_bar_ui.h"
#include "game/battle_ui/top_button_action.h"

namespace game {

void GameUI::ShowMissionDone(const MissionItem& mission) {
  engine::Log::Info("battle ui: mission done: {}", mission.Description);
}

void GameUI::ShowMiniShop(TypeCurrency currency) {
  engine::Log::Info("battle ui: mini shop for currency {}", static_cast<int>(currency));
}

void GameUI::Init() {
  if (SourceBarUI* bar = sourceBarUI.get()) bar->InitView();
  if (TopButtonAction* buttons = topButtonAction.get()) buttons->InitView();
}

void GameUI::SetActivePause(bool interactable) {
  if (TopButtonAction* buttons = topButtonAction.get()) buttons->SetActivePause(interactable);
}

void GameUI::HideNextWave() {
  engine::Log::Info("battle ui: next-wave button hidden");
}

void GameUI::ShowRevivePopup() {
  ++revivePopupRequests_;
  engine::Log::Info("battle ui: revive popup");
}

void GameUI::ShowRewardScreen(bool win) {
  ++rewardScreenRequests_;
  engine::Log::Info("battle ui: reward screen ({})", win ? "won" : "lost");
}

void GameUI::ActiveAbility(AbilityType type, engine::Vec2 target) {
  engine::Log::Info("battle ui: ability {} fired at ({}, {})", static_cast<int>(type), target.x,
                    target.y);
}

}  // namespace game
