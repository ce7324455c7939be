#pragma once

#include <vector>

#include "game/data/config/enumerations.h"
#include "game/data/config/tower_resource.h"
#include "game/data/player/user_data.h"

namespace game {

// A tower's combat values at one level, after the player's permanent upgrades. fireRate is the
// interval between shots in seconds; range and areaDamage are radii in world units.
struct TowerStats {
  float damage = 0.0f;
  float fireRate = 1.0f;
  float range = 0.0f;
  float slowPercent = 0.0f;
  float areaDamage = 0.0f;
  float duration = 0.0f;
  int countAttack = 0;
  float maxHeat = 0.0f;
  float coolPerSecond = 0.0f;
  float heatPerSecond = 0.0f;

  bool operator==(const TowerStats&) const = default;
};

// The percent bought for one upgrade kind of one tower level; 0 when there is no record.
float UpgradePercent(const std::vector<UpgradeData>& upgrades, TowerType towerType,
                     TypeUpgrade kind, int levelIndex);

// Level `levelIndex` of `tower` raised by `upgrades`: damage, range, slow and duration grow by
// their percent, the fire interval is divided by 1 + percent / 100, the rest is taken as
// configured. An index outside the tower's levels gives the defaults.
TowerStats StatsForLevel(const TowerData& tower, int levelIndex,
                         const std::vector<UpgradeData>& upgrades);

}  // namespace game
