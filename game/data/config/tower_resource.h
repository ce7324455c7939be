#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/price_value.h"

namespace game {

// Permanent price of owning a tower level; below 1 means a new player owns it.
struct TowerPrice {
  int price = 0;
  TypeCurrency typeCurrency = TypeCurrency::Gold;

  bool operator==(const TowerPrice&) const = default;
};

// Combat values of one tower level. fireRate is the interval between shots in seconds; range
// and areaDamage are radii in world units.
struct TowerLevelsData {
  TextKey name;
  TextKey description;
  int coin = 0;
  SpriteId sprite;
  float damage = 0.0f;
  float fireRate = 1.0f;
  float range = 0.0f;
  float areaDamage = 0.0f;
  float duration = 0.0f;
  float slowPercent = 0.0f;
  int countAttack = 0;
  float maxHeat = 0.0f;
  float coolPerSecond = 0.0f;
  float heatPerSecond = 0.0f;
  TowerPrice towerPrice;

  bool operator==(const TowerLevelsData&) const = default;
};

// One permanent upgrade line of a tower level; step k is bought after steps 0 .. k-1.
struct UpgradeTowerData {
  TextKey name;
  TextKey shortDescription;
  TextKey description;
  TypeUpgrade typeUpgrade = TypeUpgrade{0};
  std::vector<UpgradeValue> upgradeTowerDatas;

  bool operator==(const UpgradeTowerData&) const = default;
};

struct UpgradeTowerLevel {
  int towerLevelIndex = 0;
  std::vector<UpgradeTowerData> upgradeTowerDatas;

  bool operator==(const UpgradeTowerLevel&) const = default;
};

// Entry i belongs to tower level i: screens read the list by position.
struct TowerUpgradeData {
  std::vector<UpgradeTowerLevel> UpgradeTowerLevels;

  bool operator==(const TowerUpgradeData&) const = default;
};

struct TowerData {
  TextKey name;
  TextKey description;
  TowerType towerType = TowerType::None;
  // Absent: the tower has no upgrade view.
  std::optional<game::TowerUpgradeData> TowerUpgradeData;
  SpriteId sprite;
  TemplateName prefab;
  // Battle coins for building the tower and for each in-battle level-up.
  int coin = 0;
  // The index in this list is the tower level index everywhere (0 = first level).
  std::vector<TowerLevelsData> levels;

  bool operator==(const TowerData&) const = default;
};

// Look-ups take the first entry of the wanted kind.
struct TowerResource {
  std::vector<TowerData> towers;

  bool operator==(const TowerResource&) const = default;
};

}  // namespace game
