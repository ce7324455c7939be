/*
 * Passes the damage, shrink and duration values to the current battle's enemy manager, and does
 * nothing without a battle or a manager.
 */
#include "game/battle/shirinker_consumable_ability.h"

#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/enemy_manager.h"

namespace game {

void ShirinkerConsumableAbility::SetActive() {
  BattleContext* battle = BattleContext::Instance(world());
  if (battle == nullptr || !battle->enemyManager) return;
  battle->enemyManager->SetShirink(damagePercent_, shirinkPercent_, duration_);
}

}  // namespace game
