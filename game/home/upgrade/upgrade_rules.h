#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/ability_resources.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/tower_resource.h"
#include "game/data/player/user_data.h"

namespace game {

// The rules of the upgrade screen's three tabs, apart from the views that show them: which
// badges, arrows, stars and faces light up for a player's record and balances.

// The player's two balances; a price in a currency is paid from the matching one.
struct Balances {
  std::int64_t coin = 0;
  std::int64_t gem = 0;

  std::int64_t In(TypeCurrency currency) const {
    return currency == TypeCurrency::Gem ? gem : coin;
  }
  // Purchases go ahead when the price is at most the balance.
  bool Afford(TypeCurrency currency, std::int64_t price) const { return price <= In(currency); }
};

// The tower tab's buttons: 0 archer, 1 cannon, 2 freeze, 3 bowling; none for another index.
TowerType TowerOfButton(int index);
// The button of a tower; 0 (the archer) for any other type.
int ButtonOfTower(TowerType type);

// How one tower level item of the tower tab looks.
struct TowerLevelLook {
  bool owned = false;
  // Not the first level, and the one before it is not owned: drawn faded, not buyable.
  bool behind = false;
  bool badge = false;  // buyable now and affordable

  float opacity() const { return behind ? 0.4f : 1.0f; }
  bool operator==(const TowerLevelLook&) const = default;
};
TowerLevelLook LookOfTowerLevel(int levelIndex, bool owned, bool previousOwned,
                                const TowerPrice& price, const Balances& balances);

// What a level item or an upgrade row marks: nothing, an affordable purchase (badge), or an
// upgrade that the levels won call for (arrow, which wins over the badge).
enum class UpgradeMark : std::uint8_t { None, Badge, Arrow };

// Whether `levelsWon` levels won call for a step that carries `requiredLevel` (0: none): from
// one level before it on.
inline bool CallsForStep(int requiredLevel, std::size_t levelsWon) {
  return requiredLevel > 0 &&
         static_cast<std::int64_t>(levelsWon) >= static_cast<std::int64_t>(requiredLevel) - 1;
}

// The mark of tower level `levelIndex` of `tower`, owned or not, from the next step of each of
// its upgrade kinds in configuration order: kinds fully bought are skipped; the first next step
// the levels won call for gives the arrow and ends the walk; otherwise any affordable next step
// gives the badge. A kind without a player record is skipped.
UpgradeMark MarkOfTowerLevel(const TowerData& tower, int levelIndex,
                             const std::vector<UpgradeData>& records, std::size_t levelsWon,
                             const Balances& balances);

// How one upgrade row (a tower level's kind) or card (an ability's kind) looks, from its next
// step: `price` 0 means the kind is fully bought; `upgradeLevel` is the steps bought;
// `starCount` the stars the row shows; `requiredLevel` that of the next step (0 for abilities,
// which carry no arrow).
struct StepRowLook {
  bool active = false;  // a next step to buy
  int shownLevel = 0;   // the steps shown bought: `starCount` once fully bought
  int goldStars = 0;    // the first stars gold, the rest grey
  bool maxed = false;   // every star gold: the row reads its maximum
  UpgradeMark mark = UpgradeMark::None;

  bool operator==(const StepRowLook&) const = default;
};
StepRowLook LookOfStepRow(int price, TypeCurrency currency, int upgradeLevel, int starCount,
                          int requiredLevel, std::size_t levelsWon, const Balances& balances);

// "steps/stars", the argument of a row's level caption.
std::string StepsText(int shownLevel, int starCount);

// The badge of an ability's tab button: some kind whose next step is affordable and is not the
// kind's last one.
bool AbilityButtonBadge(const AbilityData& ability, const std::vector<UpgradeAbilityData>& records,
                        const Balances& balances);

// Whether the deck may take one more ability: it holds fewer than the open slots (the first
// slot and those bought), and fewer than the slots there are.
bool DeckHasFreeSlot(std::size_t deckSize, int boughtSlots, std::size_t slotCount);

// The energy panel's texts: seconds per unit with at most two decimals and "/s" ("1.9/s"), and
// the capacity over the capacity with every step bought ("11/15").
std::string EnergyProductionText(float secondsPerUnit);
std::string EnergyCapacityText(float capacity, float maxCapacity);

}  // namespace game
