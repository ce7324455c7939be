// The orchestrator's side of the towers: it opens and closes the tower ring for the zone
// manager's presses and pays the ring's sales.
#include "game/battle/game_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle_ui/circle_button.h"

namespace game {

void GameManager::ShowCreateTowerView(engine::Vec3 position) {
  CircleButton* ring = circleButton.get();
  if (ring == nullptr) return;
  ring->Hide();
  ring->SetState(CircleButtonState::CreateTower);
  ring->Show(position);
}

void GameManager::ShowUpgradsView(engine::Vec3 position, TowerType type, int levelIndex) {
  CircleButton* ring = circleButton.get();
  if (ring == nullptr) return;
  ring->Hide();
  ring->InitUpgradeData(type, levelIndex);
  ring->SetState(CircleButtonState::UpgradeTower);
  ring->Show(position);
}

void GameManager::HideCircleView() {
  if (CircleButton* ring = circleButton.get()) ring->Hide();
  if (TowerManager* towers = towerManager.get()) towers->SetHideRangeTowerSelect();
}

void GameManager::SellTower(int coin) {
  if (TowerManager* towers = towerManager.get()) towers->SellSelectedTower();
  // The refund is not a kill's reward: no money boost, and coins even in a dungeon.
  AddHammer(coin);
}

}  // namespace game
