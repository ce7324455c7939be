// Towers of the battle, owning and using towers, and the upgrade lines of towers and abilities.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/app_data.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using testing::AppDataFixture;
using testing::CheckOperation;
using testing::OperationCase;

// Finds the single line keyed by tower, kind and tower level. The key must exist in the record.
// The reference points into the vector, so edit through it before anything adds or removes lines.
UpgradeData& TowerUpgrade(UserData& u, TowerType tower, TypeUpgrade kind, int levelIndex) {
  auto it = std::find_if(u.UpgradeDatas.begin(), u.UpgradeDatas.end(), [&](const UpgradeData& d) {
    return d.towerType == tower && d.typeUpgrade == kind && d.turretLevelIndex == levelIndex;
  });
  EXPECT_NE(it, u.UpgradeDatas.end());
  return *it;
}

// Ability lines have no tower level, so two keys are enough here. The same limits on the key and
// the returned reference apply.
UpgradeAbilityData& AbilityUpgrade(UserData& u, AbilityType ability, AbilityItemType kind) {
  auto it = std::find_if(u.UpgradeAbilityDatas.begin(), u.UpgradeAbilityDatas.end(),
                         [&](const UpgradeAbilityData& d) {
                           return d.abilityType == ability && d.typeUpgrade == kind;
                         });
  EXPECT_NE(it, u.UpgradeAbilityDatas.end());
  return *it;
}

// Each row gives a start state, a call and the expected end state, followed by the expected writes
// and events. Refused calls expect zero for both, so a charge without its purchase would show up.
TEST(AppData, TowerAndUpgradeOperationsAsStartAndEndStates) {
  const OperationCase cases[] = {
      {"PurchaseTower in gems",
       {},
       [](AppData& d) { d.PurchaseTower(TowerType::Cannon, 1, TypeCurrency::Gem, 3); },
       [](UserData& u) {
         u.GemConsume += 3;
         // The new entry goes at the end of the owned list, and the price lands on the consumed
         // counter of the chosen currency in the same write.
         u.PurchasedTowers.push_back({TowerType::Cannon, 1});
       },
       1,
       1},
      {"PurchaseTower in gold",
       {},
       [](AppData& d) { d.PurchaseTower(TowerType::Archer, 1, TypeCurrency::Gold, 300); },
       [](UserData& u) {
         u.CoinConsume += 300;
         u.PurchasedTowers.push_back({TowerType::Archer, 1});
       },
       1,
       1},
      {"UseTower of a new tower level waits for the next write",
       {},
       [](AppData& d) { d.UseTower(TowerType::Archer, 1); },
       [](UserData& u) {
         // The entry is added in memory with no write of its own, so it reaches storage with
         // whichever operation writes next.
         u.usedTowers.push_back({TowerType::Archer, 1});
       },
       0,
       0},
      {"UseTower of a known tower level changes nothing",
       [](UserData& u) {
         // The pair is already present, so the call must not add a duplicate.
         u.usedTowers = {{TowerType::Archer, 1}};
       },
       [](AppData& d) { d.UseTower(TowerType::Archer, 1); },
       {},
       0,
       0},
      {"UpgradeTower buys the first damage step",
       {},
       [](AppData& d) {
         // The arguments after the kind are the tower level index, the upgrade step to reach, the
         // currency, the price and the new percent. Here tower level 0 goes to step 1 for 100 gold
         // and gets 10 percent.
         d.UpgradeTower(TowerType::Archer, TypeUpgrade::Damage, 0, 1, TypeCurrency::Gold, 100,
                        10.0f);
       },
       [](UserData& u) {
         u.CoinConsume += 100;
         UpgradeData& line = TowerUpgrade(u, TowerType::Archer, TypeUpgrade::Damage, 0);
         line.upgradeLevel = 1;
         line.percent = 10.0f;
       },
       1,
       1},
      {"UpgradeTower without a matching record changes nothing",
       {},
       [](AppData& d) {
         // No line exists for tower level index 7, and the 100 gold must stay unspent. The line
         // therefore has to be found before any payment is taken.
         d.UpgradeTower(TowerType::Archer, TypeUpgrade::Damage, 7, 1, TypeCurrency::Gold, 100,
                        10.0f);
       },
       {},
       0,
       0},
      {"UpgradeAbility buys the second damage step in gems",
       [](UserData& u) {
         // The line starts at step 1 so that buying step 2 is the next step in order.
         AbilityUpgrade(u, AbilityType::Dinamit, AbilityItemType::Damage).upgradeLevel = 1;
       },
       [](AppData& d) {
         d.UpgradeAbility(AbilityType::Dinamit, AbilityItemType::Damage, 2, TypeCurrency::Gem, 9,
                          12.0f);
       },
       [](UserData& u) {
         u.GemConsume += 9;
         UpgradeAbilityData& line =
             AbilityUpgrade(u, AbilityType::Dinamit, AbilityItemType::Damage);
         line.upgradeLevel = 2;
         // The percent is replaced by the new step's value, not added to the old one.
         line.percent = 12.0f;
       },
       1, 1},
      {"UpgradeAbility of an unconfigured ability changes nothing",
       {},
       [](AppData& d) {
         d.UpgradeAbility(AbilityType::Ballon, AbilityItemType::Damage, 1, TypeCurrency::Gem, 9,
                          12.0f);
       },
       {},
       0,
       0},
  };
  for (const OperationCase& c : cases)
    CheckOperation(c);
}

TEST(AppData, BattleTowersAreTheAllowedOnesWhoseFirstLevelIsOwned) {
  AppDataFixture f([](UserData& u) {
    // The cannon is owned at level index 1 but not at 0, so it is left out although this level
    // allows it. Owning a later level does not stand in for the first.
    u.PurchasedTowers = {{TowerType::Archer, 0}, {TowerType::Cannon, 1}};
  });
  f.data->SetCurrentNameLevel("1", false);
  ASSERT_EQ(f.data->towersCurrentLevel().size(), 1u);
  EXPECT_EQ(f.data->towersCurrentLevel()[0].towerType, TowerType::Archer);
  EXPECT_EQ(f.data->towerDatas(), (std::vector<TowerDataView>{{"towers/archer", 70}}));

  // Cached for the battle: buying the cannon's first level shows only after a clear.
  f.data->PurchaseTower(TowerType::Cannon, 0, TypeCurrency::Gold, 0);
  EXPECT_EQ(f.data->towersCurrentLevel().size(), 1u);
  // The tower list and the views shown for it are cached separately, so both are emptied. The next
  // read then rebuilds them, and the cannon appears with its price of 90.
  f.data->SetTowersCurrentLevel({});
  f.data->SetTowerDatas({});
  EXPECT_EQ(f.data->towerDatas(),
            (std::vector<TowerDataView>{{"towers/archer", 70}, {"towers/cannon", 90}}));
}

TEST(AppData, InBattleLevelUpNeedsOwnershipAndTheLevelsAllowance) {
  AppDataFixture f([](UserData& u) {
    // Archer indexes 1 and 2 are both owned, so a refusal of index 2 below can come only from the
    // level's allowance.
    u.PurchasedTowers.push_back({TowerType::Archer, 1});
    u.PurchasedTowers.push_back({TowerType::Archer, 2});
  });
  f.data->SetCurrentNameLevel("1", false);  // two Archer levels allowed
  // Two allowed levels mean indexes 0 and 1. Index 1 passes and returns the second sprite with its
  // price, while index 2 is one past the allowance and gives nothing.
  EXPECT_EQ(f.data->UpgradeTowerGame(TowerType::Archer, 1), (TowerDataView{"towers/archer_2", 70}));
  EXPECT_EQ(f.data->UpgradeTowerGame(TowerType::Archer, 2), std::nullopt);
  EXPECT_EQ(f.data->UpgradeTowerGame(TowerType::Cannon, 1), std::nullopt);  // not owned
  EXPECT_EQ(f.data->UpgradeTowerGame(TowerType::Freez, 0), std::nullopt);   // not configured
  f.data->SetCurrentNameLevel("2", false);                                  // no Archer at all
  // The same call succeeded in level "1". Ownership has not changed, so the current level's
  // allowance alone refuses it.
  EXPECT_EQ(f.data->UpgradeTowerGame(TowerType::Archer, 1), std::nullopt);
}

TEST(AppData, FireRateUpgradeDividesTheIntervalAndAMissingRecordReadsZeroPercent) {
  AppDataFixture f([](UserData& u) {
    TowerUpgrade(u, TowerType::Archer, TypeUpgrade::FireRate, 0).percent = 25.0f;
    // Minus 100 percent would make the divisor 1 + percent / 100 zero, and the interval infinite.
    TowerUpgrade(u, TowerType::Cannon, TypeUpgrade::FireRate, 0).percent = -100.0f;
  });
  // The interval is divided by 1 + 25 / 100, so 1.0 / 1.25 gives 0.8. Multiplying by 0.75 would
  // give a different rate.
  EXPECT_FLOAT_EQ(f.data->GetTowerUpgradeFireRate(1.0f, TowerType::Archer, 0), 0.8f);
  // Without a record the percent counts as zero, so the divisor is 1 and the base interval comes
  // back unchanged.
  EXPECT_FLOAT_EQ(f.data->GetTowerUpgradeFireRate(1.5f, TowerType::Archer, 1), 1.5f);
  EXPECT_FLOAT_EQ(f.data->GetTowerUpgradeFireRate(1.5f, TowerType::Freez, 0), 1.5f);
  // A percent from a damaged file that would stop the tower keeps the base interval.
  EXPECT_FLOAT_EQ(f.data->GetTowerUpgradeFireRate(1.5f, TowerType::Cannon, 0), 1.5f);
}

TEST(AppData, UpgradeLinesShowTheNextStepOrACompleteLine) {
  AppDataFixture f([](UserData& u) {
    // Fire rate has a single configured step, so step 1 already completes the line.
    TowerUpgrade(u, TowerType::Archer, TypeUpgrade::FireRate, 0).upgradeLevel = 1;
    TowerUpgrade(u, TowerType::Archer, TypeUpgrade::Damage, 1).upgradeLevel = 40;  // damaged
  });
  AppData& d = *f.data;
  // Damage is at step 0, so it offers the first step: 100 gold for 10 percent. The finished fire
  // rate line stays in the list with price, percent and step all zero.
  EXPECT_EQ(d.UpgradeTowerDatas(TowerType::Archer, 0),
            (std::vector<UpgradeTowerUI>{
                {TypeUpgrade::Damage, TypeCurrency::Gold, 100, 10.0f, 0},
                {TypeUpgrade::FireRate, TypeCurrency::Gold, 0, 0.0f, 0},
            }));
  // A stored step of 40 lies past the configured steps and must read as complete instead of
  // indexing beyond the list.
  EXPECT_EQ(d.UpgradeTowerDatas(TowerType::Archer, 1),
            (std::vector<UpgradeTowerUI>{{TypeUpgrade::Damage, TypeCurrency::Gold, 0, 0.0f, 0}}));
  // Level 2 has no upgrade lines configured; Cannon has none at all.
  EXPECT_TRUE(d.UpgradeTowerDatas(TowerType::Archer, 2).empty());
  EXPECT_TRUE(d.UpgradeTowerDatas(TowerType::Cannon, 0).empty());

  EXPECT_EQ(
      d.UpgradeAbilitiesDatas(AbilityType::Dinamit),
      (std::vector<UpgradeAbilityUI>{{AbilityItemType::Damage, TypeCurrency::Gold, 60, 5.0f, 0}}));
  EXPECT_TRUE(d.UpgradeAbilitiesDatas(AbilityType::Fire).empty());

  // Buying step 1 moves the line on: the offer changes from 60 gold for 5 percent to 9 gems for 12
  // percent, and the last field becomes 1.
  d.UpgradeAbility(AbilityType::Dinamit, AbilityItemType::Damage, 1, TypeCurrency::Gold, 60, 5.0f);
  EXPECT_EQ(
      d.UpgradeAbilitiesDatas(AbilityType::Dinamit),
      (std::vector<UpgradeAbilityUI>{{AbilityItemType::Damage, TypeCurrency::Gem, 9, 12.0f, 1}}));
}

TEST(AppData, UpgradesLowerTheSinkSourceTotalsOnlyOnceTheyAreSummed) {
  AppDataFixture f;
  AppData& d = *f.data;
  d.UpgradeTower(TowerType::Archer, TypeUpgrade::Damage, 0, 1, TypeCurrency::Gold, 100, 10.0f);
  EXPECT_FALSE(d.totalNeedSummed());
  // Minus 1 marks a total not yet summed. Subtracting the 100 gold just spent would turn the
  // marker into a meaningless number.
  EXPECT_EQ(d.totalNeedGold(), -1.0);

  d.SetTotalNeed(1000.0, 50.0);
  d.UpgradeTower(TowerType::Archer, TypeUpgrade::Damage, 0, 2, TypeCurrency::Gold, 300, 20.0f);
  d.UpgradeAbility(AbilityType::Dinamit, AbilityItemType::Damage, 1, TypeCurrency::Gem, 9, 5.0f);
  // Each price comes off the total of its own currency: 1000 - 300 leaves 700 gold and 50 - 9
  // leaves 41 gems. The 100 gold spent earlier is not taken off again.
  EXPECT_EQ(d.totalNeedGold(), 700.0);
  EXPECT_EQ(d.totalNeedGem(), 41.0);
}

}  // namespace
}  // namespace game
