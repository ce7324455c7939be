/*
 * Works out what the upgrade views show from configuration, player records and balances passed in
 * as arguments. The functions keep no state and change nothing, so their order of calls is free
 * and equal input gives an equal look. Marks for towers and rows share CallsForStep and
 * Balances::Afford, so a level item and its rows judge a step by the same tests.
 */
#include "game/home/upgrade/upgrade_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/locale/invariant_format.h"

namespace game {

namespace {

// The position in this array is the button index, and both lookups below read it, so a reordering
// changes them together.
constexpr TowerType kTowerButtons[] = {TowerType::Archer, TowerType::Cannon, TowerType::Freez,
                                       TowerType::Bowling};

}  // namespace

TowerType TowerOfButton(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kTowerButtons))) return TowerType::None;
  return kTowerButtons[index];
}

int ButtonOfTower(TowerType type) {
  const auto* found = std::find(std::begin(kTowerButtons), std::end(kTowerButtons), type);
  return found == std::end(kTowerButtons) ? 0 : static_cast<int>(found - std::begin(kTowerButtons));
}

TowerLevelLook LookOfTowerLevel(int levelIndex, bool owned, bool previousOwned,
                                const TowerPrice& price, const Balances& balances) {
  TowerLevelLook look;
  look.owned = owned;
  // Level 0 has no predecessor and is never behind, whatever `previousOwned` says.
  look.behind = levelIndex > 0 && !previousOwned;
  look.badge = !owned && !look.behind && balances.Afford(price.typeCurrency, price.price);
  return look;
}

UpgradeMark MarkOfTowerLevel(const TowerData& tower, int levelIndex,
                             const std::vector<UpgradeData>& records, std::size_t levelsWon,
                             const Balances& balances) {
  if (!tower.TowerUpgradeData || levelIndex < 0) return UpgradeMark::None;
  const std::vector<UpgradeTowerLevel>& levels = tower.TowerUpgradeData->UpgradeTowerLevels;
  if (static_cast<std::size_t>(levelIndex) >= levels.size()) return UpgradeMark::None;
  // An affordable step is only remembered, since a later kind may still call for the arrow. With 5
  // levels won, an affordable first kind and a second one requiring level 6, the walk ends in
  // Arrow because 5 >= 6 - 1.
  bool affordable = false;
  for (const UpgradeTowerData& kind :
       levels[static_cast<std::size_t>(levelIndex)].upgradeTowerDatas) {
    const auto record = std::find_if(records.begin(), records.end(), [&](const UpgradeData& r) {
      return r.towerType == tower.towerType && r.turretLevelIndex == levelIndex &&
             r.typeUpgrade == kind.typeUpgrade;
    });
    if (record == records.end() || record->upgradeLevel < 0) continue;
    // The count of steps bought is also the index of the next one: 3 bought out of 3 gives index
    // 3, past the end, so the kind is skipped.
    const auto next = static_cast<std::size_t>(record->upgradeLevel);
    if (next >= kind.upgradeTowerDatas.size()) continue;
    const UpgradeValue& step = kind.upgradeTowerDatas[next];
    if (CallsForStep(step.requiredLevel, levelsWon)) return UpgradeMark::Arrow;
    affordable = affordable || balances.Afford(step.typeCurrency, step.price);
  }
  return affordable ? UpgradeMark::Badge : UpgradeMark::None;
}

StepRowLook LookOfStepRow(int price, TypeCurrency currency, int upgradeLevel, int starCount,
                          int requiredLevel, std::size_t levelsWon, const Balances& balances) {
  StepRowLook look;
  look.active = price != 0;
  look.shownLevel = look.active ? upgradeLevel : starCount;
  // Only the stars are clamped, not the shown level. `starCount` must not be negative, as
  // std::clamp needs its lower bound at or below the upper.
  look.goldStars = std::clamp(look.shownLevel, 0, starCount);
  look.maxed = look.shownLevel == starCount;
  if (look.maxed || !look.active) return look;
  // Tested before the balance, so the arrow appears even when the player can't pay. A step
  // requiring level 5 gets it from 4 levels won.
  if (CallsForStep(requiredLevel, levelsWon)) {
    look.mark = UpgradeMark::Arrow;
  } else if (balances.Afford(currency, price)) {
    look.mark = UpgradeMark::Badge;
  }
  return look;
}

std::string StepsText(int shownLevel, int starCount) {
  return fmt::format("{}/{}", shownLevel, starCount);
}

bool AbilityButtonBadge(const AbilityData& ability, const std::vector<UpgradeAbilityData>& records,
                        const Balances& balances) {
  if (!ability.abilityUpgrade) return false;
  for (const AbilityUpgradeData& kind : ability.abilityUpgrade->AbilityUpgradeDatas) {
    const auto record =
        std::find_if(records.begin(), records.end(), [&](const UpgradeAbilityData& r) {
          return r.abilityType == ability.abilityType && r.typeUpgrade == kind.abilityTypeUpgrade;
        });
    if (record == records.end() || record->upgradeLevel < 0) continue;
    // With 4 steps, 2 bought gives index 2, and 3 < 4 lets the price be tested; 3 bought gives
    // index 3, and the kind is passed over.
    const auto next = static_cast<std::size_t>(record->upgradeLevel);
    // The last step of a kind never lights the button, only its card.
    if (next + 1 >= kind.upgradeAbilitiesLevel.size()) continue;
    const UpgradeValue& step = kind.upgradeAbilitiesLevel[next];
    if (balances.Afford(step.typeCurrency, step.price)) return true;
  }
  return false;
}

bool DeckHasFreeSlot(std::size_t deckSize, int boughtSlots, std::size_t slotCount) {
  // With 2 slots bought out of 5, 3 are open, so a deck of 2 has room and a deck of 3 has none. A
  // negative count is taken as 0, which leaves the first slot.
  const std::size_t open =
      std::min(static_cast<std::size_t>(std::max(boughtSlots, 0)) + std::size_t{1}, slotCount);
  return deckSize < open;
}

std::string EnergyProductionText(float secondsPerUnit) {
  return engine::FormatNumber(secondsPerUnit, "0.##") + "/s";
}

std::string EnergyCapacityText(float capacity, float maxCapacity) {
  return engine::FormatShortest(capacity) + "/" + engine::FormatShortest(maxCapacity);
}

}  // namespace game
