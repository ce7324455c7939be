/*
 * Switches the battle's coin bonus and its marker in the interface on and off together; the
 * manager and the interface are looked up separately, so a missing one does not stop the other.
 */
#include "game/battle/boost_moeny_consumable_ability.h"

#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"

namespace game {

void BoostMoenyConsumableAbility::SetActive() {
  if (GameManager* manager = GameManager::Instance(world())) manager->SetBoostMoney(moneyPercent_);
  if (GameUI* ui = GameUI::Instance(world())) ui->ActiveBoostCoin(true);
}

void BoostMoenyConsumableAbility::Deactive() {
  BaseConsumableAbility::Deactive();
  if (GameManager* manager = GameManager::Instance(world())) manager->SetDeactiveBoostMoney();
  if (GameUI* ui = GameUI::Instance(world())) ui->ActiveBoostCoin(false);
}

}  // namespace game
