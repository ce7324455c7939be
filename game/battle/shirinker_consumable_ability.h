#pragma once

#include "game/battle/base_consumable_ability.h"

namespace game {

// Every enemy on the field, and every one that comes while it lasts, shrinks, slows down and
// takes more damage; the enemy registry keeps the effect's own timer.
class ShirinkerConsumableAbility : public BaseConsumableAbility {
 protected:
  void SetActive() override;
};

}  // namespace game
