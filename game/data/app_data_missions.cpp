// Missions: the pending tables built at start-up, kill counting, completion pushes and chest
// claims. Several missions may wait under one key (two kill missions for one enemy kind); each
// completes against its own target.
#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"

namespace game {

namespace {

// A three-star result completes a level mission.
constexpr int kMissionStars = 3;

// Removes the missions of `pending` that `done` accepts and returns them in table order. The
// caller pushes them only after the table is consistent, since a push may call back in.
template <class Done>
std::vector<MissionItem> TakeDone(std::vector<MissionItem>& pending, Done done) {
  std::vector<MissionItem> taken;
  const auto split = std::stable_partition(pending.begin(), pending.end(),
                                           [&](const MissionItem& m) { return !done(m); });
  taken.assign(split, pending.end());
  pending.erase(split, pending.end());
  return taken;
}

// Takes the missions of every key up to `upTo` out of an ordered table.
template <class Table, class Key>
std::vector<MissionItem> TakeKeysUpTo(Table& table, const Key& from, const Key& upTo) {
  std::vector<MissionItem> taken;
  auto it = table.lower_bound(from);
  while (it != table.end() && !(upTo < it->first)) {
    taken.insert(taken.end(), it->second.begin(), it->second.end());
    it = table.erase(it);
  }
  return taken;
}

bool LevelHasThreeStars(const std::vector<std::int32_t>& starLevels, int levelIndex) {
  return levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < starLevels.size() &&
         starLevels[static_cast<std::size_t>(levelIndex)] == kMissionStars;
}

}  // namespace

void AppData::PushToBattle(const MissionItem& mission) const {
  if (GameUI* battle = SingletonBase<GameUI>::Instance(world())) battle->ShowMissionDone(mission);
}

void AppData::PushToHome(const MissionItem& mission) const {
  if (MainUI* home = SingletonBase<MainUI>::Instance(world())) home->ShowMissionDone(mission);
}

void AppData::LoadMissions() {
  enemiKillsMission_.clear();
  usedTowerMissions_.clear();
  completeLevelMissions_.clear();
  abilityUpgradeMissions_.clear();
  freeSlotMissions_.clear();

  const UserData& user = userData_;
  for (const MissionCollectionItem& chest : config_.missions.Missions) {
    for (const MissionItem& mission : chest.MissionItems) {
      const int target = mission.TargetValue;
      switch (mission.MissionType) {
        case MissionType::CompleteLevel:
          if (!LevelHasThreeStars(user.starLevels, target - 1)) {
            completeLevelMissions_[target - 1].push_back(mission);
          }
          break;
        case MissionType::KillEnemy: {
          const auto kill =
              std::find_if(user.KillEnemies.begin(), user.KillEnemies.end(),
                           [&](const game::KillEnemy& k) { return k.enemyType == mission.Enemy; });
          const int count = kill == user.KillEnemies.end() ? 0 : kill->count;
          if (count < target) enemiKillsMission_[mission.Enemy].push_back(mission);
          break;
        }
        case MissionType::UseTower: {
          const bool used =
              std::any_of(user.usedTowers.begin(), user.usedTowers.end(), [&](const UsedTower& u) {
                return u.tower == mission.Tower && u.level == target - 1;
              });
          if (!used) usedTowerMissions_[{mission.Tower, target - 1}].push_back(mission);
          break;
        }
        case MissionType::UpgradeAbility: {
          const auto record = std::find_if(
              user.UpgradeAbilityDatas.begin(), user.UpgradeAbilityDatas.end(),
              [&](const UpgradeAbilityData& u) {
                return u.abilityType == mission.Ability && u.typeUpgrade == mission.AbilityUpgrade;
              });
          const int bought = record == user.UpgradeAbilityDatas.end() ? 0 : record->upgradeLevel;
          if (bought < target + 1) {
            abilityUpgradeMissions_[{mission.Ability, mission.AbilityUpgrade, target + 1}]
                .push_back(mission);
          }
          break;
        }
        case MissionType::FreeSlotAbility:
          if (user.numberOfBuyAbilitySlot < target) freeSlotMissions_[target].push_back(mission);
          break;
        case MissionType::UpgradeTower:
          // No completion rule: these are neither indexed nor counted.
          break;
      }
    }
  }
}

void AppData::KillEnemy(EnemyType enemyType) {
  auto& kills = userData_.KillEnemies;
  auto kill = std::find_if(kills.begin(), kills.end(),
                           [&](const game::KillEnemy& k) { return k.enemyType == enemyType; });
  if (kill == kills.end()) {
    // A record from before this kind existed: start its counter rather than lose the kill.
    // A kind-less enemy counts for nothing.
    if (enemyType == EnemyType::None) return;
    kills.push_back(game::KillEnemy{enemyType, 0});
    kill = kills.end() - 1;
  }
  if (kill->count < std::numeric_limits<std::int32_t>::max()) ++kill->count;
  const int count = kill->count;
  Save();

  const auto pending = enemiKillsMission_.find(enemyType);
  if (pending == enemiKillsMission_.end()) return;
  const std::vector<MissionItem> done =
      TakeDone(pending->second, [count](const MissionItem& m) { return count >= m.TargetValue; });
  if (pending->second.empty()) enemiKillsMission_.erase(pending);
  for (const MissionItem& mission : done)
    PushToBattle(mission);
}

void AppData::ClaimMission(int missionIndex) {
  const auto& chests = config_.missions.Missions;
  if (missionIndex < 0 || static_cast<std::size_t>(missionIndex) >= chests.size()) {
    engine::Log::Error("missions: no chest {} to claim", missionIndex);
    return;
  }
  const auto index = static_cast<std::size_t>(missionIndex);
  auto& claimed = userData_.ClaimMissionReward;
  // A chest configured after the record was made has no flag yet: it is unclaimed.
  if (claimed.size() <= index) claimed.resize(index + 1, false);
  if (claimed[index]) return;
  userData_.CoinCollect = detail::SaturatingAdd(userData_.CoinCollect, chests[index].GoldReward);
  userData_.GemCollect = detail::SaturatingAdd(userData_.GemCollect, chests[index].GemReward);
  claimed[index] = true;
  Save();
  RaiseChangeResource();
}

void AppData::CompleteLevelMissions(int levelIndex) {
  const auto pending = completeLevelMissions_.find(levelIndex);
  if (pending == completeLevelMissions_.end()) return;
  const std::vector<MissionItem> done = std::move(pending->second);
  completeLevelMissions_.erase(pending);
  for (const MissionItem& mission : done)
    PushToBattle(mission);
}

void AppData::CompleteUsedTowerMissions(TowerType towerType, int level) {
  const auto pending = usedTowerMissions_.find({towerType, level});
  if (pending == usedTowerMissions_.end()) return;
  const std::vector<MissionItem> done = std::move(pending->second);
  usedTowerMissions_.erase(pending);
  for (const MissionItem& mission : done)
    PushToBattle(mission);
}

void AppData::CompleteAbilityUpgradeMissions(AbilityType abilityType, AbilityItemType upgradeType,
                                             int upgradeLevel) {
  // Every mission of the line whose step is now bought, not only the one keyed by this step.
  const std::vector<MissionItem> done =
      TakeKeysUpTo(abilityUpgradeMissions_,
                   AbilityUpgradeKey{abilityType, upgradeType, std::numeric_limits<int>::min()},
                   AbilityUpgradeKey{abilityType, upgradeType, upgradeLevel});
  for (const MissionItem& mission : done)
    PushToHome(mission);
}

void AppData::CompleteFreeSlotMissions(int slotCount) {
  const std::vector<MissionItem> done =
      TakeKeysUpTo(freeSlotMissions_, std::numeric_limits<int>::min(), slotCount);
  for (const MissionItem& mission : done)
    PushToHome(mission);
}

}  // namespace game
