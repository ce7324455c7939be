#pragma once

#include <optional>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

// View records the data store builds for the screens; plain values, never saved.

// One slot of the tower ring: the tower's picture and its battle-coin price.
struct TowerDataView {
  SpriteId sprite;
  int coin = 0;

  bool operator==(const TowerDataView&) const = default;
};

// The next step of one tower upgrade line. A price of 0 means the line is fully bought; then
// only `typeUpgrade` is meaningful.
struct UpgradeTowerUI {
  TypeUpgrade typeUpgrade = TypeUpgrade{0};
  TypeCurrency typeCurrency = TypeCurrency::Gold;
  int price = 0;
  float upgradePecent = 0.0f;
  int upgradeLevel = 0;  // index of the next step (= steps bought)

  bool operator==(const UpgradeTowerUI&) const = default;
};

// The next step of one ability upgrade line; the same rules as UpgradeTowerUI.
struct UpgradeAbilityUI {
  AbilityItemType typeUpgrade = AbilityItemType::None;
  TypeCurrency typeCurrency = TypeCurrency::Gold;
  int price = 0;
  float upgradePecent = 0.0f;
  int upgradeLevel = 0;

  bool operator==(const UpgradeAbilityUI&) const = default;
};

// The energy tab's values. A price of 0 means that line has no further step.
struct EnergyDataUI {
  int levelEnergyProduction = 0;  // the player's step index, -1 = none bought
  int levelEnergyCapacity = 0;
  float energyProduction = 0.0f;  // seconds per energy unit
  float energyCapacity = 0.0f;
  TypeCurrency typeCurrencyProduction = TypeCurrency::Gold;
  TypeCurrency typeCurrencyCapacity = TypeCurrency::Gold;
  int energyProductionPrice = 0;
  int energyCapacityPrice = 0;

  bool operator==(const EnergyDataUI&) const = default;
};

// A daily chest's contents.
struct ChestReward {
  int goldReward = 0;
  int gemReward = 0;

  bool operator==(const ChestReward&) const = default;
};

}  // namespace game
