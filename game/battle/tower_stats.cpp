/*
 * Computes a tower's combat values for one level from its configuration and the list of bought
 * upgrades. StatsForLevel looks up a percent per upgrade kind through UpgradePercent and applies
 * it. Both are pure functions with no shared state.
 */
#include "game/battle/tower_stats.h"

namespace game {

float UpgradePercent(const std::vector<UpgradeData>& upgrades, TowerType towerType,
                     TypeUpgrade kind, int levelIndex) {
  // The first matching record wins; percents of duplicates are not added up.
  for (const UpgradeData& upgrade : upgrades) {
    if (upgrade.towerType == towerType && upgrade.typeUpgrade == kind &&
        upgrade.turretLevelIndex == levelIndex) {
      return upgrade.percent;
    }
  }
  return 0.0f;
}

TowerStats StatsForLevel(const TowerData& tower, int levelIndex,
                         const std::vector<UpgradeData>& upgrades) {
  TowerStats stats;
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= tower.levels.size()) return stats;
  const TowerLevelsData& level = tower.levels[static_cast<std::size_t>(levelIndex)];
  // A base of 50 with 20 percent gives 50 + 20 * 0.01 * 50 = 60.
  const auto raised = [&](float base, TypeUpgrade kind) {
    return base + UpgradePercent(upgrades, tower.towerType, kind, levelIndex) * 0.01f * base;
  };
  stats.damage = raised(level.damage, TypeUpgrade::Damage);
  stats.range = raised(level.range, TypeUpgrade::Range);
  stats.slowPercent = raised(level.slowPercent, TypeUpgrade::SlowPercent);
  stats.duration = raised(level.duration, TypeUpgrade::Duration);
  // The same rule as the data store's GetTowerUpgradeFireRate: a percent that would stop or
  // reverse the tower keeps the configured interval.
  const float factor =
      1.0f + UpgradePercent(upgrades, tower.towerType, TypeUpgrade::FireRate, levelIndex) / 100.0f;
  // A 25 percent upgrade turns an interval of 1.0 into 1.0 / 1.25 = 0.8 seconds; at -100 percent
  // the factor is 0 and the division is skipped.
  stats.fireRate = factor > 0.0f ? level.fireRate / factor : level.fireRate;
  stats.areaDamage = level.areaDamage;
  stats.countAttack = level.countAttack;
  stats.maxHeat = level.maxHeat;
  stats.coolPerSecond = level.coolPerSecond;
  stats.heatPerSecond = level.heatPerSecond;
  return stats;
}

}  // namespace game
