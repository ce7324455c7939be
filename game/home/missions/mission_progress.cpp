/*
 * Works out how far a mission has come and which texts describe it. ProgressOfMission reads the
 * player's record and holds the completion rules; CountDoneMissions builds on it, and
 * ProgressCaption turns its result into the text on the bar. MissionArguments works from the
 * configuration instead and supplies the values for the description. Nothing is stored here, so a
 * result is as fresh as the data passed in.
 */
#include "game/home/missions/mission_progress.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/locale/localization.h"
#include "game/data/app_data.h"

namespace game {

namespace {

// A three-star result completes a level mission.
constexpr int kMissionStars = 3;
constexpr std::string_view kCompleteKey = "TITLE_COMPLETE";
constexpr std::string_view kCustomKey = "CUSTOM_TEXT";

// For missions that are either done or not: the bar stands at 0 of 1 or at 1 of 1.
MissionProgress OneStep(bool done) {
  return MissionProgress{1, done ? 1 : 0, done};
}

// An empty key gives an empty text without a lookup, which is how the name of a missing record
// reaches the description.
std::string Translate(const engine::Localization* strings, std::string_view key) {
  if (key.empty()) return {};
  return strings != nullptr ? strings->Lookup(key) : std::string(key);
}

// Writes *owner as soon as the ability matches, even when it has no such line, so the caller can
// still name the ability. With no match *owner is left alone, so it must start as null. Both
// pointers lead into the configuration held by `data` and are good only as long as that is.
const AbilityUpgradeData* UpgradeLine(const AppData& data, AbilityType ability,
                                      AbilityItemType line, const AbilityData** owner) {
  for (const AbilityData& candidate : data.abilities().ablities) {
    if (candidate.abilityType != ability) continue;
    *owner = &candidate;
    if (!candidate.abilityUpgrade) return nullptr;
    for (const AbilityUpgradeData& upgrade : candidate.abilityUpgrade->AbilityUpgradeDatas) {
      if (upgrade.abilityTypeUpgrade == line) return &upgrade;
    }
    return nullptr;
  }
  return nullptr;
}

}  // namespace

MissionProgress ProgressOfMission(const MissionItem& mission, const UserData& user) {
  const int target = mission.TargetValue;
  switch (mission.MissionType) {
    // Target 5 needs at least five entries and reads starLevels[4]. The bounds are tested before
    // the read, so a shorter list or a target below 1 counts as not done.
    case MissionType::CompleteLevel: {
      // Level "n" is entry n-1 of the won levels.
      const bool done = target >= 1 && user.starLevels.size() >= static_cast<std::size_t>(target) &&
                        user.starLevels[static_cast<std::size_t>(target) - 1] == kMissionStars;
      return OneStep(done);
    }
    case MissionType::KillEnemy: {
      const auto kill =
          std::find_if(user.KillEnemies.begin(), user.KillEnemies.end(),
                       [&](const KillEnemy& k) { return k.enemyType == mission.Enemy; });
      const int count = kill == user.KillEnemies.end() ? 0 : kill->count;
      // The count is not capped: 35 kills for a target of 30 give value 35 and maximum 30.
      return MissionProgress{target, count, count >= target};
    }
    case MissionType::UseTower:
      // Tower level n is level index n-1.
      return OneStep(
          std::any_of(user.usedTowers.begin(), user.usedTowers.end(), [&](const UsedTower& used) {
            // Equality, not a minimum: target 3 is met by a record with level 2 but not by one
            // with level 3.
            return used.tower == mission.Tower && used.level + 1 == target;
          }));
    case MissionType::UpgradeAbility: {
      // Step index `target` is bought once target + 1 steps are.
      const auto record = std::find_if(
          user.UpgradeAbilityDatas.begin(), user.UpgradeAbilityDatas.end(),
          [&](const UpgradeAbilityData& u) {
            return u.abilityType == mission.Ability && u.typeUpgrade == mission.AbilityUpgrade;
          });
      return OneStep(record != user.UpgradeAbilityDatas.end() &&
                     record->upgradeLevel >= target + 1);
    }
    case MissionType::FreeSlotAbility:
      return OneStep(user.numberOfBuyAbilitySlot >= target);
    case MissionType::UpgradeTower:
      // No completion rule: the data store never counts these either.
      return OneStep(false);
  }
  return OneStep(false);
}

// An empty list gives 0, which equals its size, so a caller asking whether all are done must rule
// out the empty list itself.
int CountDoneMissions(const std::vector<MissionItem>& missions, const UserData& user) {
  return static_cast<int>(
      std::count_if(missions.begin(), missions.end(),
                    [&](const MissionItem& m) { return ProgressOfMission(m, user).done; }));
}

std::vector<engine::FormatArg> MissionArguments(const MissionItem& mission, const AppData& data,
                                                const engine::Localization* strings) {
  const int target = mission.TargetValue;
  switch (mission.MissionType) {
    case MissionType::CompleteLevel:
    case MissionType::FreeSlotAbility:
      return {target};
    case MissionType::KillEnemy: {
      const EnemyData* enemy = data.GetEnemyDataByType(mission.Enemy);
      return {target, Translate(strings, enemy != nullptr ? enemy->name : std::string())};
    }
    case MissionType::UseTower: {
      const TowerData* tower = data.GetTowerData(mission.Tower);
      return {Translate(strings, tower != nullptr ? tower->name : std::string()), target};
    }
    case MissionType::UpgradeAbility: {
      const AbilityData* ability = nullptr;
      const AbilityUpgradeData* line =
          UpgradeLine(data, mission.Ability, mission.AbilityUpgrade, &ability);
      // Target 2 takes the percent of the third step, the same step ProgressOfMission waits for
      // with upgradeLevel >= 3. A target outside the table keeps 0.
      float percent = 0.0f;
      if (line != nullptr && target >= 0 &&
          static_cast<std::size_t>(target) < line->upgradeAbilitiesLevel.size()) {
        percent = line->upgradeAbilitiesLevel[static_cast<std::size_t>(target)].upgradePercent;
      }
      return {Translate(strings, line != nullptr ? line->name : std::string()),
              Translate(strings, ability != nullptr ? ability->name : std::string()), percent};
    }
    case MissionType::UpgradeTower:
      return {};
  }
  return {};
}

std::string_view ProgressCaption(const MissionProgress& progress,
                                 std::vector<engine::FormatArg>& args) {
  if (progress.value >= progress.maximum) {
    // The caller's vector may still hold older arguments, and this key takes none.
    args.clear();
    return kCompleteKey;
  }
  // A value of 12 with maximum 30 becomes the single argument "12/30".
  args = {fmt::format("{}/{}", progress.value, progress.maximum)};
  return kCustomKey;
}

}  // namespace game
