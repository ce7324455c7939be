// The deck, its slots and the energy values.
#include <gtest/gtest.h>

#include "game/data/app_data.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using testing::AppDataFixture;
using testing::CheckOperation;
using testing::OperationCase;

// Reduces ability entries to their kinds in the same order, so the tests can compare order and
// duplicates without spelling out whole configuration records.
std::vector<AbilityType> Kinds(const std::vector<AbilityData>& abilities) {
  std::vector<AbilityType> kinds;
  for (const AbilityData& a : abilities)
    kinds.push_back(a.abilityType);
  return kinds;
}

// Each row gives the edit of the new player before the call, the operation, the edit expected
// after it, and the number of file writes and change events. An empty start edit means an unedited
// new player. Operations that spend gems or gold raise one event, while plain deck changes raise
// none.
TEST(AppData, DeckSlotAndEnergyOperationsAsStartAndEndStates) {
  const OperationCase cases[] = {
      {"RewardAbility twice keeps both entries",
       {},
       [](AppData& d) {
         // Owning a kind already does not block a second entry, and each call writes the file
         // once, hence two writes.
         d.RewardAbility(AbilityType::Fire);
         d.RewardAbility(AbilityType::Fire);
       },
       [](UserData& u) {
         u.takenAbilities = {AbilityType::Fire, AbilityType::Fire};
       },
       2,
       0},
      {"SetSelectAbilities",
       {},
       [](AppData& d) {
         d.SetSelectAbilities({AbilityType::SlowZone, AbilityType::Dinamit});
       },
       [](UserData& u) {
         u.selectAbilities = {AbilityType::SlowZone, AbilityType::Dinamit};
       },
       1,
       0},
      {"BuyAbilityStlot in gems",
       {},
       [](AppData& d) {
         d.BuyAbilityStlot(PriceValue{TypeCurrency::Gem, 5});
       },
       [](UserData& u) {
         u.numberOfBuyAbilitySlot += 1;
         // Spending raises the consumed total and leaves the collected one alone, so the balance
         // is the difference of the two.
         u.GemConsume += 5;
       },
       1,
       1},
      {"BuyAbilityStlot in gold", [](UserData& u) { u.numberOfBuyAbilitySlot = 3; },
       [](AppData& d) {
         d.BuyAbilityStlot(PriceValue{TypeCurrency::Gold, 7});
       },
       [](UserData& u) {
         u.numberOfBuyAbilitySlot = 4;
         u.CoinConsume += 7;
       },
       1, 1},
      {"UpgradeEnergyProduction",
       {},
       [](AppData& d) { d.UpgradeEnergyProduction(0, TypeCurrency::Gold, 50); },
       [](UserData& u) {
         // The index passed in is stored as it is. 0 stands for the first bought step, because -1
         // means none.
         u.energyProductionLevelIndex = 0;
         u.CoinConsume += 50;
       },
       1,
       1},
      {"UpgradeEnergyCapacity", [](UserData& u) { u.energyCapacityLevelIndex = 0; },
       [](AppData& d) { d.UpgradeEnergyCapacity(1, TypeCurrency::Gem, 200); },
       [](UserData& u) {
         u.energyCapacityLevelIndex = 1;
         u.GemConsume += 200;
       },
       1, 1},
  };
  for (const OperationCase& c : cases)
    CheckOperation(c);
}

// Both getters walk the configured abilities, Dinamit, Fire, SlowZone, and keep those the player
// has. The saved order and the second Fire therefore vanish from the result, and so does Ballon,
// which the fixture does not configure.
TEST(AppData, TakenAbilitiesAndTheDeckFollowConfigurationOrderOncePerKind) {
  AppDataFixture f([](UserData& u) {
    u.takenAbilities = {AbilityType::SlowZone, AbilityType::Fire, AbilityType::Fire};
    u.selectAbilities = {AbilityType::SlowZone, AbilityType::Dinamit, AbilityType::Ballon};
  });
  EXPECT_EQ(Kinds(f.data->GetTakenAbilities()),
            (std::vector<AbilityType>{AbilityType::Fire, AbilityType::SlowZone}));
  EXPECT_EQ(Kinds(f.data->GetAbilityDeck()),
            (std::vector<AbilityType>{AbilityType::Dinamit, AbilityType::SlowZone}));
}

struct EnergyCase {
  const char* name;
  int production;
  int capacity;
  EnergyDataUI expected;
};

// Percentages apply to the base value and do not build on each other: the second production step
// gives 2 × (1 - 0.20) = 1.6, not 1.8 × 0.8 = 1.44. The prices belong to the next step, so with
// step 0 bought they are 80 and 200 gems, and after the last step they read 0 in gold.
TEST(AppData, EnergyReadsTheBoughtStepsAndTheNextPrices) {
  // Seconds per unit 2 lowered by 10 % or 20 %; capacity 10 raised by 50 % or 100 %.
  const EnergyCase cases[] = {
      {"nothing bought",
       -1,
       -1,
       {-1, -1, 2.0f, 10.0f, TypeCurrency::Gold, TypeCurrency::Gold, 50, 100}},
      {"first steps", 0, 0, {0, 0, 1.8f, 15.0f, TypeCurrency::Gem, TypeCurrency::Gem, 80, 200}},
      {"every step", 1, 1, {1, 1, 1.6f, 20.0f, TypeCurrency::Gold, TypeCurrency::Gold, 0, 0}},
      {"index past the end reads the last step",
       9,
       7,
       {9, 7, 1.6f, 20.0f, TypeCurrency::Gold, TypeCurrency::Gold, 0, 0}},
      {"index below -1 reads none bought",
       -5,
       -3,
       {-5, -3, 2.0f, 10.0f, TypeCurrency::Gold, TypeCurrency::Gold, 50, 100}},
  };
  for (const EnergyCase& c : cases) {
    SCOPED_TRACE(c.name);
    AppDataFixture f([&](UserData& u) {
      u.energyProductionLevelIndex = c.production;
      u.energyCapacityLevelIndex = c.capacity;
    });
    const EnergyDataUI view = f.data->GetEnergyDataUI();
    // The view returns the saved index unchanged, even 9 or -5; just the lookup of values and
    // prices is limited to the existing steps.
    EXPECT_EQ(view.levelEnergyProduction, c.expected.levelEnergyProduction);
    EXPECT_EQ(view.levelEnergyCapacity, c.expected.levelEnergyCapacity);
    EXPECT_FLOAT_EQ(view.energyProduction, c.expected.energyProduction);
    EXPECT_FLOAT_EQ(view.energyCapacity, c.expected.energyCapacity);
    // Despite its name this getter returns seconds per unit, so a smaller number means faster
    // energy.
    EXPECT_FLOAT_EQ(f.data->GetEnergyPerSecond(), c.expected.energyProduction);
    EXPECT_FLOAT_EQ(f.data->GetEnergyCapacity(), c.expected.energyCapacity);
    EXPECT_EQ(view.typeCurrencyProduction, c.expected.typeCurrencyProduction);
    EXPECT_EQ(view.typeCurrencyCapacity, c.expected.typeCurrencyCapacity);
    EXPECT_EQ(view.energyProductionPrice, c.expected.energyProductionPrice);
    EXPECT_EQ(view.energyCapacityPrice, c.expected.energyCapacityPrice);
    // The maximum comes from the last configured step, 10 raised by 100 %, whatever the player has
    // bought.
    EXPECT_FLOAT_EQ(f.data->GetMaxEnergyCapacity(), 20.0f);
  }
}

}  // namespace
}  // namespace game
