/*
 * Hands the boost's damage, fire rate and duration to the battle's tower manager in one call;
 * without a battle or a tower manager nothing happens.
 */
#include "game/battle/boost_turret_consumable_ability.h"

#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/tower_manager.h"

namespace game {

void BoostTurretConsumableAbility::SetActive() {
  BattleContext* battle = BattleContext::Instance(world());
  if (battle == nullptr || !battle->towerManager) return;
  battle->towerManager->SetBoostTurret(damagePercent_, fireRatePercent_, duration_);
}

}  // namespace game
