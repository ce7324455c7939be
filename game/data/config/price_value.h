#pragma once

#include "game/data/config/enumerations.h"

namespace game {

// An in-game price.
struct PriceValue {
  game::TypeCurrency TypeCurrency = game::TypeCurrency::Gold;
  int price = 0;

  bool operator==(const PriceValue&) const = default;
};

// One purchasable step of a tower, ability or energy upgrade line. The bought step's percent
// replaces the previous one; steps do not add up.
struct UpgradeValue {
  int price = 0;
  TypeCurrency typeCurrency = TypeCurrency::Gold;
  float upgradePercent = 0.0f;
  int requiredLevel = 0;

  bool operator==(const UpgradeValue&) const = default;
};

}  // namespace game
