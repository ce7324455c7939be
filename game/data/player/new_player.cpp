/*
 * Builds a new player's record and brings an older one up to date with the configuration. Both
 * jobs run the same append-only pass, which checks through small look-ups whether an entry exists
 * before adding it, so a second run on the same record adds nothing and returns false. The
 * kill-counter repair has to come before that pass to have an effect: once the pass has filled the
 * counters, the repair finds a non-empty list and leaves the chest flags alone.
 */
#include "game/data/player/new_player.h"

#include <algorithm>

#include "game/data/config/enum_names.h"
#include "game/data/config/game_config.h"

namespace game {
namespace {

// A new player's starting volumes (0 to 1).
constexpr float kNewPlayerMusicVolume = 0.6f;
constexpr float kNewPlayerEffectVolume = 0.5f;

bool HasUpgrade(const UserData& user, TowerType tower, TypeUpgrade kind, int levelIndex) {
  return std::any_of(user.UpgradeDatas.begin(), user.UpgradeDatas.end(), [&](const auto& u) {
    return u.towerType == tower && u.typeUpgrade == kind && u.turretLevelIndex == levelIndex;
  });
}

// Ignores the upgrade kind: a single line of whatever kind marks the level as known to the player.
bool HasAnyUpgradeOfLevel(const UserData& user, TowerType tower, int levelIndex) {
  return std::any_of(user.UpgradeDatas.begin(), user.UpgradeDatas.end(), [&](const auto& u) {
    return u.towerType == tower && u.turretLevelIndex == levelIndex;
  });
}

bool Owns(const UserData& user, TowerType tower, int levelIndex) {
  return std::any_of(user.PurchasedTowers.begin(), user.PurchasedTowers.end(),
                     [&](const auto& p) { return p.towerType == tower && p.level == levelIndex; });
}

bool HasAbilityUpgrade(const UserData& user, AbilityType ability, AbilityItemType kind) {
  return std::any_of(
      user.UpgradeAbilityDatas.begin(), user.UpgradeAbilityDatas.end(),
      [&](const auto& u) { return u.abilityType == ability && u.typeUpgrade == kind; });
}

bool HasKillCounter(const UserData& user, EnemyType enemy) {
  return std::any_of(user.KillEnemies.begin(), user.KillEnemies.end(),
                     [&](const auto& k) { return k.enemyType == enemy; });
}

// Appends what the configuration has and the record lacks, in the order a new player gets
// them. A tower level the player has no upgrade line for is new to them, so they also own it
// when it is free; a level that is merely free now is not handed out.
bool AddMissing(UserData& user, const GameConfig& config) {
  bool added = false;
  for (const TowerData& tower : config.towers.towers) {
    for (std::size_t i = 0; i < tower.levels.size(); ++i) {
      const int level = static_cast<int>(i);
      // Taken before the loop below, because the first line added would turn it false and a new
      // free level would go unowned. With levels 0 to 2 on record, level 3 at price 0 is owned,
      // while level 1 cut from 500 to 0 is not.
      const bool newLevel = !HasAnyUpgradeOfLevel(user, tower.towerType, level);
      for (const TypeUpgrade kind : EnumValues<TypeUpgrade>()) {
        if (!HasUpgrade(user, tower.towerType, kind, level)) {
          user.UpgradeDatas.emplace_back(tower.towerType, kind, level, 0, 0.0f);
          added = true;
        }
      }
      if (newLevel && tower.levels[i].towerPrice.price < 1 && !Owns(user, tower.towerType, level)) {
        user.PurchasedTowers.push_back({tower.towerType, level});
        added = true;
      }
    }
  }
  for (const AbilityData& ability : config.abilities.ablities) {
    for (const AbilityItemType kind : EnumValues<AbilityItemType>()) {
      if (!HasAbilityUpgrade(user, ability.abilityType, kind)) {
        user.UpgradeAbilityDatas.emplace_back(ability.abilityType, kind, 0, 0.0f);
        added = true;
      }
    }
  }
  for (const EnemyType enemy : EnumValues<EnemyType>()) {
    if (enemy != EnemyType::None && !HasKillCounter(user, enemy)) {
      user.KillEnemies.push_back({enemy, 0});
      added = true;
    }
  }
  // Only grows: 3 flags and 5 chests give 5 flags with the first 3 kept. Flags match chests by
  // position, so a chest inserted mid-list would take over its neighbour's flag.
  if (user.ClaimMissionReward.size() < config.missions.Missions.size()) {
    user.ClaimMissionReward.resize(config.missions.Missions.size(), false);
    added = true;
  }
  return added;
}

}  // namespace

UserData CreateNewPlayer(const GameConfig& config) {
  UserData user;
  AddMissing(user, config);
  // -1 lies before step index 0; a 0 would mean the first step is already bought.
  user.energyProductionLevelIndex = -1;
  user.energyCapacityLevelIndex = -1;
  user.soundMusic = kNewPlayerMusicVolume;
  user.soundEffect = kNewPlayerEffectVolume;
  return user;
}

bool RepairKillEnemies(UserData& user, const GameConfig& config) {
  if (!user.KillEnemies.empty()) return false;
  for (const EnemyType enemy : EnumValues<EnemyType>()) {
    if (enemy != EnemyType::None) user.KillEnemies.push_back({enemy, 0});
  }
  // assign also turns flags that were true back to false, where the resize in AddMissing keeps
  // them.
  user.ClaimMissionReward.assign(config.missions.Missions.size(), false);
  return true;
}

bool AddRecordsForNewContent(UserData& user, const GameConfig& config) {
  return AddMissing(user, config);
}

}  // namespace game
