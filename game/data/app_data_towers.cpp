// Towers of the current battle, owning and using towers, and the upgrade lines of towers and
// abilities.
#include <algorithm>

#include "game/data/app_data.h"

namespace game {

namespace {

// The result points into level.turretLevels, so it holds only while that list is unchanged. Null
// means the level does not allow this tower kind.
const TurretLevel* FindTurretLevel(const LevelData& level, TowerType towerType) {
  const auto& list = level.turretLevels;
  const auto it = std::find_if(list.begin(), list.end(),
                               [towerType](const TurretLevel& t) { return t.turret == towerType; });
  return it == list.end() ? nullptr : &*it;
}

// The next step of one line with `stepsBought` steps bought, in a view record of type View.
// A complete line (or a step count from a file outside the line) shows only its kind.
template <class View, class Kind>
View NextStep(Kind kind, const std::vector<UpgradeValue>& steps, int stepsBought) {
  View view;
  view.typeUpgrade = kind;
  // Steps are bought in list order, so the count bought is also the index of the next one. With 3
  // steps, a count of 2 shows steps[2], the last, and a count of 3 is a complete line.
  if (stepsBought >= 0 && static_cast<std::size_t>(stepsBought) < steps.size()) {
    const UpgradeValue& step = steps[static_cast<std::size_t>(stepsBought)];
    view.typeCurrency = step.typeCurrency;
    view.price = step.price;
    view.upgradePecent = step.upgradePercent;
    view.upgradeLevel = stepsBought;
  }
  return view;
}

}  // namespace

// --- towers of the current battle ---

const std::vector<TowerData>& AppData::towersCurrentLevel() {
  // A filled list is returned as it stands, so a change of level or of owned towers shows only
  // after the list has been emptied. An empty result is not remembered, and the next call searches
  // again.
  if (!towerCurrentLevel_.empty()) return towerCurrentLevel_;
  const LevelData* level = GetCurrentLevelData();
  if (level == nullptr) return towerCurrentLevel_;
  for (const TowerData& tower : config_.towers.towers) {
    // Owning level index 0 is what puts a tower in the list. The order is that of the
    // configuration, not of the level's turretLevels.
    if (FindTurretLevel(*level, tower.towerType) != nullptr &&
        IsPurchasedTower(tower.towerType, 0)) {
      towerCurrentLevel_.push_back(tower);
    }
  }
  return towerCurrentLevel_;
}

// Keeps one view per entry of towersCurrentLevel(), in the same order. Both lists last between
// calls and have to be emptied together, or they describe different battles.
const std::vector<TowerDataView>& AppData::towerDatas() {
  if (!towerDatas_.empty()) return towerDatas_;
  for (const TowerData& tower : towersCurrentLevel()) {
    towerDatas_.push_back(TowerDataView{tower.sprite, tower.coin});
  }
  return towerDatas_;
}

std::optional<TowerDataView> AppData::UpgradeTowerGame(TowerType towerType, int level) const {
  const TowerData* tower = GetTowerData(towerType);
  const LevelData* current = GetCurrentLevelData();
  if (tower == nullptr || current == nullptr || level < 0) return std::nullopt;
  const TurretLevel* allowed = FindTurretLevel(*current, towerType);
  // level counts from 0 while allowed->level is a number of levels: a value of 2 lets 0 and 1
  // through and refuses 2. The size test also guards the index into tower->levels below.
  if (allowed == nullptr || level >= allowed->level ||
      static_cast<std::size_t>(level) >= tower->levels.size() ||
      !IsPurchasedTower(towerType, level)) {
    return std::nullopt;
  }
  return TowerDataView{tower->levels[static_cast<std::size_t>(level)].sprite, tower->coin};
}

// Ownership is one record per tower kind and level, matched exactly: owning level 2 says nothing
// about level 1.
bool AppData::IsPurchasedTower(TowerType towerType, int level) const {
  const auto& owned = userData_.PurchasedTowers;
  return std::any_of(owned.begin(), owned.end(), [&](const PurchasedTower& p) {
    return p.towerType == towerType && p.level == level;
  });
}

float AppData::GetTowerUpgradeFireRate(float baseFireRate, TowerType towerType,
                                       int levelIndex) const {
  // No fire-rate record reads as no upgrade.
  float percent = 0.0f;
  for (const UpgradeData& upgrade : userData_.UpgradeDatas) {
    if (upgrade.towerType == towerType && upgrade.typeUpgrade == TypeUpgrade::FireRate &&
        upgrade.turretLevelIndex == levelIndex) {
      percent = upgrade.percent;
      break;
    }
  }
  // The percent raises the shot frequency; the interval is divided by the same factor. A
  // percent from a file that would stop or reverse the tower keeps the base interval.
  const float factor = 1.0f + percent / 100.0f;
  // The negated test also catches a NaN percent, for which the comparison is false. A percent of
  // -100 gives factor 0 and keeps the base.
  if (!(factor > 0.0f)) return baseFireRate;
  // With a base interval of 1.0 and 25 percent the factor is 1.25 and the interval 0.8; 100
  // percent halves it.
  return baseFireRate / factor;
}

// --- owning and using towers ---

void AppData::PurchaseTower(TowerType towerType, int level, TypeCurrency typeCurrency, int price) {
  // Payment and ownership both change before Save, so the written data holds the two together; the
  // change is raised last.
  Spend(typeCurrency, price);
  userData_.PurchasedTowers.push_back(PurchasedTower{towerType, level});
  Save();
  RaiseChangeResource();
}

void AppData::UseTower(TowerType towerType, int level) {
  const auto& used = userData_.usedTowers;
  const bool known = std::any_of(used.begin(), used.end(), [&](const UsedTower& u) {
    return u.tower == towerType && u.level == level;
  });
  // A repeated use ends here, so missions are checked only on the first recorded use of a tower
  // kind and level.
  if (known) return;
  // Not written here: a tower is placed in the middle of a battle, and the next kill writes.
  userData_.usedTowers.push_back(UsedTower{towerType, level});
  CompleteUsedTowerMissions(towerType, level);
}

// --- upgrade lines ---

std::vector<UpgradeTowerUI> AppData::UpgradeTowerDatas(TowerType towerType,
                                                       int towerLevelIndex) const {
  std::vector<UpgradeTowerUI> views;
  const TowerData* tower = GetTowerData(towerType);
  if (tower == nullptr || !tower->TowerUpgradeData) return views;
  const auto& lines = tower->TowerUpgradeData->UpgradeTowerLevels;
  const auto level = std::find_if(lines.begin(), lines.end(), [&](const UpgradeTowerLevel& l) {
    return l.towerLevelIndex == towerLevelIndex;
  });
  // A tower level without upgrade lines has nothing to show.
  if (level == lines.end()) return views;
  for (const UpgradeTowerData& line : level->upgradeTowerDatas) {
    const auto& records = userData_.UpgradeDatas;
    const auto record = std::find_if(records.begin(), records.end(), [&](const UpgradeData& u) {
      return u.towerType == towerType && u.turretLevelIndex == towerLevelIndex &&
             u.typeUpgrade == line.typeUpgrade;
    });
    // A line without a player record is left out. UpgradeTower looks its record up by the same
    // three keys and does nothing without one, so such a line could not be bought.
    if (record == records.end()) continue;
    views.push_back(
        NextStep<UpgradeTowerUI>(line.typeUpgrade, line.upgradeTowerDatas, record->upgradeLevel));
  }
  return views;
}

std::vector<UpgradeAbilityUI> AppData::UpgradeAbilitiesDatas(AbilityType abilityType) const {
  std::vector<UpgradeAbilityUI> views;
  const auto& abilities = config_.abilities.ablities;
  const auto ability = std::find_if(abilities.begin(), abilities.end(), [&](const AbilityData& a) {
    return a.abilityType == abilityType;
  });
  if (ability == abilities.end() || !ability->abilityUpgrade) return views;
  for (const AbilityUpgradeData& line : ability->abilityUpgrade->AbilityUpgradeDatas) {
    const auto& records = userData_.UpgradeAbilityDatas;
    const auto record =
        std::find_if(records.begin(), records.end(), [&](const UpgradeAbilityData& u) {
          return u.abilityType == abilityType && u.typeUpgrade == line.abilityTypeUpgrade;
        });
    if (record == records.end()) continue;
    views.push_back(NextStep<UpgradeAbilityUI>(line.abilityTypeUpgrade, line.upgradeAbilitiesLevel,
                                               record->upgradeLevel));
  }
  return views;
}

void AppData::UpgradeTower(TowerType towerType, TypeUpgrade upgradeType, int turretLevelIndex,
                           int upgradeLevelIndex, TypeCurrency typeCurrency, int price,
                           float percent) {
  auto& records = userData_.UpgradeDatas;
  const auto record = std::find_if(records.begin(), records.end(), [&](const UpgradeData& u) {
    return u.towerType == towerType && u.turretLevelIndex == turretLevelIndex &&
           u.typeUpgrade == upgradeType;
  });
  // Leaving before Spend means a missing record costs the player nothing.
  if (record == records.end()) return;
  Spend(typeCurrency, price);
  LowerTotalNeed(typeCurrency, price);
  // The index is stored as given, and UpgradeTowerDatas reads it back as the number of steps
  // bought: a stored 1 makes steps[1] the next offer.
  record->upgradeLevel = upgradeLevelIndex;
  // The new percent replaces the old one rather than adding to it, and GetTowerUpgradeFireRate
  // takes it as the whole bonus.
  record->percent = percent;
  Save();
  RaiseChangeResource();
}

void AppData::UpgradeAbility(AbilityType abilityType, AbilityItemType upgradeType,
                             int upgradeLevelIndex, TypeCurrency typeCurrency, int price,
                             float percent) {
  auto& records = userData_.UpgradeAbilityDatas;
  const auto record =
      std::find_if(records.begin(), records.end(), [&](const UpgradeAbilityData& u) {
        return u.abilityType == abilityType && u.typeUpgrade == upgradeType;
      });
  if (record == records.end()) return;
  Spend(typeCurrency, price);
  LowerTotalNeed(typeCurrency, price);
  record->upgradeLevel = upgradeLevelIndex;
  record->percent = percent;
  Save();
  RaiseChangeResource();
  // Missions come last, when the record already holds the new level.
  CompleteAbilityUpgradeMissions(abilityType, upgradeType, upgradeLevelIndex);
}

}  // namespace game
