#include "game/home/upgrade/upgrade_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

UpgradeValue Step(int price, int requiredLevel = 0, TypeCurrency currency = TypeCurrency::Gold) {
  return UpgradeValue{price, currency, 5.0f, requiredLevel};
}

UpgradeTowerData Kind(TypeUpgrade type, std::vector<UpgradeValue> steps) {
  UpgradeTowerData kind;
  kind.typeUpgrade = type;
  kind.upgradeTowerDatas = std::move(steps);
  return kind;
}

// An archer with one level of two kinds: damage (arrow from two wins on its first step) and
// range (gem steps).
TowerData Archer() {
  TowerData tower;
  tower.towerType = TowerType::Archer;
  UpgradeTowerLevel level;
  level.upgradeTowerDatas = {
      Kind(TypeUpgrade::Damage, {Step(100, 2), Step(200), Step(350)}),
      Kind(TypeUpgrade::Range, {Step(10, 0, TypeCurrency::Gem), Step(20, 0, TypeCurrency::Gem)})};
  tower.TowerUpgradeData = TowerUpgradeData{{level}};
  return tower;
}

std::vector<UpgradeData> Records(int damageSteps, int rangeSteps) {
  return {UpgradeData(TowerType::Archer, TypeUpgrade::Damage, 0, damageSteps, 0.0f),
          UpgradeData(TowerType::Archer, TypeUpgrade::Range, 0, rangeSteps, 0.0f)};
}

TEST(UpgradeRules, TowerLevelIsFadedExactlyWhenBehindAndBadgedOnlyWhenBuyableAndAffordable) {
  const TowerPrice price{800, TypeCurrency::Gold};
  struct Case {
    int level;
    bool owned, previousOwned;
    std::int64_t coin;
    float opacity;
    bool badge;
  };
  const Case cases[] = {
      {0, true, false, 5000, 1.0f, false},   // the first level, owned
      {1, false, true, 800, 1.0f, true},     // buyable, exactly the price
      {1, false, true, 799, 1.0f, false},    // one short
      {2, false, false, 5000, 0.4f, false},  // behind: never a badge
      {2, true, false, 5000, 0.4f, false},   // owned but behind still fades
  };
  for (const Case& c : cases) {
    const TowerLevelLook look =
        LookOfTowerLevel(c.level, c.owned, c.previousOwned, price, Balances{c.coin, 0});
    EXPECT_FLOAT_EQ(look.opacity(), c.opacity) << "level " << c.level << " coin " << c.coin;
    EXPECT_EQ(look.badge, c.badge) << "level " << c.level << " coin " << c.coin;
    EXPECT_EQ(look.owned, c.owned);
  }
}

TEST(UpgradeRules, ArrowComesOneWinBeforeTheRequiredLevelAndEndsTheWalk) {
  const TowerData archer = Archer();
  // Damage's first step asks for two wins: the arrow from one win on, not with none.
  EXPECT_EQ(MarkOfTowerLevel(archer, 0, Records(0, 0), 0, Balances{1000, 100}), UpgradeMark::Badge);
  EXPECT_EQ(MarkOfTowerLevel(archer, 0, Records(0, 0), 1, Balances{1000, 100}), UpgradeMark::Arrow);
  // The arrow stops the walk even when nothing is affordable.
  EXPECT_EQ(MarkOfTowerLevel(archer, 0, Records(0, 0), 1, Balances{0, 0}), UpgradeMark::Arrow);
}

TEST(UpgradeRules, BadgeFromAnyAffordableNextStepSkippingKindsFullyBought) {
  const TowerData archer = Archer();
  // Damage is past its arrow step; only range's gems are affordable.
  EXPECT_EQ(MarkOfTowerLevel(archer, 0, Records(1, 0), 5, Balances{0, 10}), UpgradeMark::Badge);
  EXPECT_EQ(MarkOfTowerLevel(archer, 0, Records(1, 0), 5, Balances{199, 9}), UpgradeMark::None);
  // Damage fully bought is skipped; range's second step is one gem short.
  EXPECT_EQ(MarkOfTowerLevel(archer, 0, Records(3, 1), 5, Balances{100000, 19}), UpgradeMark::None);
  // Every kind fully bought: nothing, however rich.
  EXPECT_EQ(MarkOfTowerLevel(archer, 0, Records(3, 2), 5, Balances{100000, 100000}),
            UpgradeMark::None);
  // A level the tower does not have.
  EXPECT_EQ(MarkOfTowerLevel(archer, 1, Records(0, 0), 5, Balances{100000, 100000}),
            UpgradeMark::None);
}

TEST(UpgradeRules, StepRowStarsAndMarksInProgressAtPriceZeroAndWithFewerSteps) {
  const Balances balances{200, 0};
  struct Case {
    int price, upgradeLevel, starCount, requiredLevel;
    std::size_t won;
    StepRowLook look;
    std::string steps;
  };
  const Case cases[] = {
      {100, 0, 5, 0, 0, {true, 0, 0, false, UpgradeMark::Badge}, "0/5"},
      {200, 2, 5, 0, 0, {true, 2, 2, false, UpgradeMark::Badge}, "2/5"},
      {201, 2, 5, 0, 0, {true, 2, 2, false, UpgradeMark::None}, "2/5"},
      {100, 1, 5, 3, 2, {true, 1, 1, false, UpgradeMark::Arrow}, "1/5"},
      {100, 1, 5, 3, 1, {true, 1, 1, false, UpgradeMark::Badge}, "1/5"},
      // Fully bought: every star gold, no mark.
      {0, 5, 5, 0, 9, {false, 5, 5, true, UpgradeMark::None}, "5/5"},
      // A kind of three steps on a row of five stars, bought to its end.
      {0, 3, 5, 0, 0, {false, 5, 5, true, UpgradeMark::None}, "5/5"},
  };
  for (const Case& c : cases) {
    const StepRowLook look = LookOfStepRow(c.price, TypeCurrency::Gold, c.upgradeLevel, c.starCount,
                                           c.requiredLevel, c.won, balances);
    EXPECT_EQ(look, c.look) << "price " << c.price << " level " << c.upgradeLevel;
    EXPECT_EQ(StepsText(look.shownLevel, c.starCount), c.steps);
  }
}

TEST(UpgradeRules, AbilityButtonBadgeIgnoresAKindsLastStep) {
  AbilityData dynamite;
  dynamite.abilityType = AbilityType::Dinamit;
  AbilityUpgradeData damage;
  damage.abilityTypeUpgrade = AbilityItemType::Damage;
  damage.upgradeAbilitiesLevel = {Step(100), Step(300)};
  dynamite.abilityUpgrade = AbilityUpgrade{{damage}};
  const auto records = [](int steps) {
    return std::vector<UpgradeAbilityData>{
        UpgradeAbilityData(AbilityType::Dinamit, AbilityItemType::Damage, steps, 0.0f)};
  };
  EXPECT_TRUE(AbilityButtonBadge(dynamite, records(0), Balances{100, 0}));
  EXPECT_FALSE(AbilityButtonBadge(dynamite, records(0), Balances{99, 0}));
  // The last step is affordable, but only its card shows that.
  EXPECT_FALSE(AbilityButtonBadge(dynamite, records(1), Balances{1000, 0}));
  EXPECT_FALSE(AbilityButtonBadge(dynamite, records(2), Balances{1000, 0}));
}

TEST(UpgradeRules, DeckTakesAnAbilityOnlyWhileAnOpenSlotIsFree) {
  EXPECT_TRUE(DeckHasFreeSlot(0, 0, 5));
  EXPECT_FALSE(DeckHasFreeSlot(1, 0, 5));  // a new player's one open slot is taken
  EXPECT_TRUE(DeckHasFreeSlot(1, 1, 5));
  EXPECT_FALSE(DeckHasFreeSlot(5, 4, 5));
  EXPECT_FALSE(DeckHasFreeSlot(5, 9, 5));  // more bought than there are slots
  // The popup's rule counts only the open slots.
  EXPECT_TRUE(DeckHasFreeSlot(0, 0, std::numeric_limits<std::size_t>::max()));
  EXPECT_FALSE(DeckHasFreeSlot(1, 0, std::numeric_limits<std::size_t>::max()));
}

TEST(UpgradeRules, EnergyTexts) {
  EXPECT_EQ(EnergyProductionText(1.9f), "1.9/s");
  EXPECT_EQ(EnergyProductionText(2.0f), "2/s");
  EXPECT_EQ(EnergyProductionText(0.5f), "0.5/s");
  EXPECT_EQ(EnergyCapacityText(11.0f, 15.0f), "11/15");
  EXPECT_EQ(EnergyCapacityText(10.5f, 15.0f), "10.5/15");
}

TEST(UpgradeRules, TowerButtonsMapBothWays) {
  const TowerType types[] = {TowerType::Archer, TowerType::Cannon, TowerType::Freez,
                             TowerType::Bowling};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(TowerOfButton(i), types[i]);
    EXPECT_EQ(ButtonOfTower(types[i]), i);
  }
  EXPECT_EQ(TowerOfButton(4), TowerType::None);
  EXPECT_EQ(TowerOfButton(-1), TowerType::None);
  EXPECT_EQ(ButtonOfTower(TowerType::None), 0);
}

}  // namespace
}  // namespace game
