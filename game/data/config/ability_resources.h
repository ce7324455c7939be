#pragma once

#include <optional>
#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/price_value.h"

namespace game {

struct AbilityUpgradeData {
  TextKey name;
  TextKey shortDescription;
  TextKey description;
  AbilityItemType abilityTypeUpgrade = AbilityItemType::None;
  std::vector<UpgradeValue> upgradeAbilitiesLevel;

  bool operator==(const AbilityUpgradeData&) const = default;
};

struct AbilityUpgrade {
  std::vector<AbilityUpgradeData> AbilityUpgradeDatas;

  bool operator==(const AbilityUpgrade&) const = default;
};

// A deck ability. fireRate is an interval in seconds; areaDamage a radius in world units.
struct AbilityData {
  TextKey name;
  TextKey description;
  AbilityType abilityType = AbilityType::None;
  // Absent: the ability has no upgrade view.
  std::optional<AbilityUpgrade> abilityUpgrade;
  TemplateName prefab;
  SpriteId icon;
  float damage = 0.0f;
  float duration = 0.0f;
  float coolDown = 0.0f;
  float slowPercent = 0.0f;
  float areaDamage = 0.0f;
  float fireRate = 0.0f;
  int energy = 0;

  bool operator==(const AbilityData&) const = default;
};

struct EnergyUpgrade {
  // Each step lowers the seconds per energy unit by its percent.
  std::vector<UpgradeValue> energyProduction;
  // Each step raises the capacity by its percent.
  std::vector<UpgradeValue> energyCapacity;

  bool operator==(const EnergyUpgrade&) const = default;
};

struct AbilityResources {
  // Despite the name: seconds needed for one unit of energy.
  float EnergyProductionPerSecond = 1.0f;
  float EnergyCapacity = 0.0f;
  game::EnergyUpgrade EnergyUpgrade;
  // Every deck ability, in display order.
  std::vector<AbilityData> ablities;
  // Prices of the deck slots beyond the first.
  std::vector<PriceValue> slotPrices;

  bool operator==(const AbilityResources&) const = default;
};

}  // namespace game
