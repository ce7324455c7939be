#pragma once

#include "game/battle/base_consumable_ability.h"

namespace game {

// Every tower, and every one built while it lasts, fires faster and hits harder; the tower
// manager keeps the effect's own timer.
class BoostTurretConsumableAbility : public BaseConsumableAbility {
 protected:
  void SetActive() override;
};

}  // namespace game
