// The deck of abilities, its slots and the energy values.
#include <algorithm>
#include <limits>

#include "game/data/app_data.h"

namespace game {

namespace {

// Walks the configuration rather than `kinds`, so the result comes in configuration order, a kind
// repeated in `kinds` adds nothing, and a kind with no configured record is left out.
std::vector<AbilityData> AbilitiesOfKinds(const std::vector<AbilityData>& configured,
                                          const std::vector<AbilityType>& kinds) {
  std::vector<AbilityData> found;
  for (const AbilityData& ability : configured) {
    if (std::find(kinds.begin(), kinds.end(), ability.abilityType) != kinds.end()) {
      found.push_back(ability);
    }
  }
  return found;
}

// The bought step of an energy line: none for a negative index; an index from the file past
// the end of the line reads as the last step, the most the player can have bought.
const UpgradeValue* BoughtStep(const std::vector<UpgradeValue>& steps, int index) {
  // The empty test must come before the clamp below, where `steps.size() - 1` would wrap round to
  // a huge index.
  if (index < 0 || steps.empty()) return nullptr;
  // With three steps, index 1 reads step 1 and index 7 reads step 2.
  return &steps[std::min(static_cast<std::size_t>(index), steps.size() - 1)];
}

// Only the bought step counts, not the sum of the steps before it, so each step's percent is the
// whole gain at that level: 20 gives 0.2.
float BoughtPercent(const std::vector<UpgradeValue>& steps, int index) {
  const UpgradeValue* step = BoughtStep(steps, index);
  return step == nullptr ? 0.0f : step->upgradePercent / 100.0f;
}

// The step after `index`, when the line has one.
const UpgradeValue* NextStep(const std::vector<UpgradeValue>& steps, int index) {
  // Each negative index means nothing bought, so -1 and -5 both lead to step 0. With three steps,
  // index 2 leads to 3, which is past the end and gives null.
  const int next = std::max(index, -1) + 1;
  if (static_cast<std::size_t>(next) >= steps.size()) return nullptr;
  return &steps[static_cast<std::size_t>(next)];
}

}  // namespace

// --- deck and slots ---

void AppData::RewardAbility(AbilityType abilityType) {
  userData_.takenAbilities.push_back(abilityType);
  Save();
}

std::vector<AbilityData> AppData::GetTakenAbilities() const {
  return AbilitiesOfKinds(config_.abilities.ablities, userData_.takenAbilities);
}

void AppData::SetSelectAbilities(std::vector<AbilityType> selectAbilities) {
  // Replaces the whole selection. The order given is stored, but GetAbilityDeck does not follow
  // it.
  userData_.selectAbilities = std::move(selectAbilities);
  Save();
}

std::vector<AbilityData> AppData::GetAbilityDeck() const {
  return AbilitiesOfKinds(config_.abilities.ablities, userData_.selectAbilities);
}

void AppData::BuyAbilityStlot(const PriceValue& priceValue) {
  if (userData_.numberOfBuyAbilitySlot < std::numeric_limits<std::int32_t>::max()) {
    ++userData_.numberOfBuyAbilitySlot;
  }
  // A currency other than gold is charged as gems.
  Spend(priceValue.TypeCurrency == TypeCurrency::Gold ? TypeCurrency::Gold : TypeCurrency::Gem,
        priceValue.price);
  Save();
  RaiseChangeResource();
  // Comes after the increment, so the missions are tested against the new slot count.
  CompleteFreeSlotMissions(userData_.numberOfBuyAbilitySlot);
}

// --- energy ---

float AppData::GetEnergyPerSecond() const {
  const float base = config_.abilities.EnergyProductionPerSecond;
  // The value is a waiting time, so an upgrade shortens it: a base of 2 seconds with 25 percent
  // gives 1.5.
  return base - base * BoughtPercent(config_.abilities.EnergyUpgrade.energyProduction,
                                     userData_.energyProductionLevelIndex);
}

float AppData::GetEnergyCapacity() const {
  const float base = config_.abilities.EnergyCapacity;
  // Here the percent adds: a base of 10 with 50 percent gives 15.
  return base + base * BoughtPercent(config_.abilities.EnergyUpgrade.energyCapacity,
                                     userData_.energyCapacityLevelIndex);
}

float AppData::GetMaxEnergyCapacity() const {
  const auto& steps = config_.abilities.EnergyUpgrade.energyCapacity;
  const float base = config_.abilities.EnergyCapacity;
  // Without steps the base is already the maximum, and `back()` must not be called on an empty
  // line.
  if (steps.empty()) return base;
  return base + base * (steps.back().upgradePercent / 100.0f);
}

EnergyDataUI AppData::GetEnergyDataUI() const {
  const EnergyUpgrade& upgrade = config_.abilities.EnergyUpgrade;
  EnergyDataUI view;
  // The stored index goes out unclamped, while the energy values below read one past the end as
  // the last step.
  view.levelEnergyProduction = userData_.energyProductionLevelIndex;
  view.levelEnergyCapacity = userData_.energyCapacityLevelIndex;
  view.energyProduction = GetEnergyPerSecond();
  view.energyCapacity = GetEnergyCapacity();
  // After the last step there is no next one, and the view keeps its initial currency and price.
  if (const UpgradeValue* next =
          NextStep(upgrade.energyProduction, userData_.energyProductionLevelIndex)) {
    view.typeCurrencyProduction = next->typeCurrency;
    view.energyProductionPrice = next->price;
  }
  if (const UpgradeValue* next =
          NextStep(upgrade.energyCapacity, userData_.energyCapacityLevelIndex)) {
    view.typeCurrencyCapacity = next->typeCurrency;
    view.energyCapacityPrice = next->price;
  }
  return view;
}

void AppData::UpgradeEnergyProduction(int energyProductionLevelIndex, TypeCurrency typeCurrency,
                                      int price) {
  // The index is the new level itself, not an increment.
  userData_.energyProductionLevelIndex = energyProductionLevelIndex;
  Spend(typeCurrency, price);
  Save();
  RaiseChangeResource();
}

void AppData::UpgradeEnergyCapacity(int energyCapacityLevelIndex, TypeCurrency typeCurrency,
                                    int price) {
  userData_.energyCapacityLevelIndex = energyCapacityLevelIndex;
  Spend(typeCurrency, price);
  // One write carries both the new level and its charge.
  Save();
  RaiseChangeResource();
}

}  // namespace game
