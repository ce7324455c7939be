#pragma once

#include "game/battle/base_consumable_ability.h"

namespace game {

// Coin rewards are multiplied by 1 + moneyPercent / 100 while it runs, and the top bar shows
// its marker; unlike the other two it ends exactly with Deactive.
class BoostMoenyConsumableAbility : public BaseConsumableAbility {
 public:
  void Deactive() override;

 protected:
  void SetActive() override;
};

}  // namespace game
