// Missions: counting, completion pushes to the open interface, and chest claims. The fixture's
// chest 0 holds two kill missions for Orcs (targets 10 and 12) and an Archer-level-2 mission;
// chest 1 a Dinamit damage step, two slots and three stars in level 1.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/app_data.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using testing::AppDataFixture;
using testing::CheckOperation;
using testing::OperationCase;
using Names = std::vector<std::string>;

// Changes only the Orc entry and leaves the other kill counters alone. If the list has no Orc
// entry, nothing changes.
void SetOrcKills(UserData& u, int count) {
  for (game::KillEnemy& k : u.KillEnemies) {
    if (k.enemyType == EnemyType::Orc) k.count = count;
  }
}

TEST(AppData, MissionOperationsAsStartAndEndStates) {
  const OperationCase cases[] = {
      {"KillEnemy counts and writes", [](UserData& u) { SetOrcKills(u, 3); },
       [](AppData& d) { d.KillEnemy(EnemyType::Orc); }, [](UserData& u) { SetOrcKills(u, 4); }, 1,
       0},
      {"KillEnemy of no kind counts nothing",
       {},
       [](AppData& d) { d.KillEnemy(EnemyType::None); },
       {},
       0,
       0},
      {"ClaimMission credits the chest",
       {},
       [](AppData& d) { d.ClaimMission(0); },
       [](UserData& u) {
         // The claimed flag is set together with the credit, and it is what stops a second
         // payment.
         u.CoinCollect += 100;
         u.GemCollect += 5;
         u.ClaimMissionReward[0] = true;
       },
       1,
       1},
      {"ClaimMission twice credits once",
       {},
       [](AppData& d) {
         // The second call finds the flag set and neither credits nor writes again.
         d.ClaimMission(1);
         d.ClaimMission(1);
       },
       [](UserData& u) {
         u.CoinCollect += 50;
         u.GemCollect += 1;
         u.ClaimMissionReward[1] = true;
       },
       1,
       1},
      {"ClaimMission of a chest that does not exist",
       {},
       [](AppData& d) {
         // The chests are numbered 0 and 1, so 2 is the first index past the end and -1 lies below
         // the start. Both must be ignored without a write.
         d.ClaimMission(2);
         d.ClaimMission(-1);
       },
       {},
       0,
       0},
  };
  for (const OperationCase& c : cases)
    CheckOperation(c);
}

// Starting from 9 kills, the tenth completes kill10, the eleventh completes nothing and the
// twelfth completes kill12. The thirteenth pushes nothing, since both missions have left the table
// by then.
TEST(AppData, KillMissionsSharingAnEnemyEachCompleteAtTheirOwnTarget) {
  AppDataFixture f([](UserData& u) { SetOrcKills(u, 9); });
  auto& battle = f.AddBattle();
  f.data->KillEnemy(EnemyType::Orc);
  EXPECT_EQ(battle.missionsDone, Names{"kill10"});
  EXPECT_EQ(f.writes(), 1);
  f.data->KillEnemy(EnemyType::Orc);
  EXPECT_EQ(battle.missionsDone, Names{"kill10"});
  f.data->KillEnemy(EnemyType::Orc);
  EXPECT_EQ(battle.missionsDone, (Names{"kill10", "kill12"}));
  f.data->KillEnemy(EnemyType::Orc);
  EXPECT_EQ(battle.missionsDone.size(), 2u);
  EXPECT_EQ(f.Saved().KillEnemies, f.data->userData().KillEnemies);
}

TEST(AppData, AMissionCompletedWithoutItsInterfaceIsNotPushedLater) {
  AppDataFixture f([](UserData& u) { SetOrcKills(u, 9); });
  auto& home = f.AddHome();  // kill missions go to the battle interface only
  // This is the tenth kill, so kill10 completes while only the home interface is open. The mission
  // is used up and its push is lost.
  f.data->KillEnemy(EnemyType::Orc);
  // The battle interface opens too late for kill10. The next two kills bring the count to 12, so
  // it hears of kill12 alone.
  auto& battle = f.AddBattle();
  f.data->KillEnemy(EnemyType::Orc);
  f.data->KillEnemy(EnemyType::Orc);
  EXPECT_EQ(battle.missionsDone, Names{"kill12"});
  EXPECT_TRUE(home.missionsDone.empty());
}

TEST(AppData, TowerUseMissionsWaitForTheTowerLevelOfTheirTarget) {
  AppDataFixture f;
  auto& battle = f.AddBattle();
  // Tower levels count from 0 here, so 0 is the first level and does not meet the mission, while 1
  // is the second level and does. Repeating the use pushes nothing more, and none of these calls
  // writes the save.
  f.data->UseTower(TowerType::Archer, 0);
  EXPECT_TRUE(battle.missionsDone.empty());
  f.data->UseTower(TowerType::Archer, 1);
  f.data->UseTower(TowerType::Archer, 1);
  EXPECT_EQ(battle.missionsDone, Names{"useArcher2"});
  EXPECT_EQ(f.writes(), 0);
}

TEST(AppData, UpgradeAndSlotMissionsGoHomeAfterTheChangeEvent) {
  AppDataFixture f;
  auto& home = f.AddHome();
  // Each change event records how many missions the home interface has received so far, which
  // exposes the order of event and push.
  std::vector<std::size_t> pushesAtEvents;
  engine::Subscription s =
      f.data->SubscribeChangeResource([&] { pushesAtEvents.push_back(home.missionsDone.size()); });

  f.data->UpgradeAbility(AbilityType::Dinamit, AbilityItemType::Damage, 1, TypeCurrency::Gold, 60,
                         5.0f);
  EXPECT_EQ(home.missionsDone, Names{"dinamitStep0"});
  // One slot is short of the mission's target of two, so this purchase raises its event without a
  // push.
  f.data->BuyAbilityStlot(PriceValue{TypeCurrency::Gem, 5});
  EXPECT_EQ(home.missionsDone, Names{"dinamitStep0"});
  f.data->BuyAbilityStlot(PriceValue{TypeCurrency::Gem, 8});
  EXPECT_EQ(home.missionsDone, (Names{"dinamitStep0", "twoSlots"}));
  // The upgrade's event comes before its push, so it sees 0. The first slot purchase sees 1, and
  // so does the second, because twoSlots is pushed only after that event.
  EXPECT_EQ(pushesAtEvents, (std::vector<std::size_t>{0, 1, 1}));
}

// Every target is already met in the starting data: 12 kills cover both kill missions, and the
// slots, stars and damage step are reached as well. The later operations go past these targets and
// must not announce them again.
TEST(AppData, MissionsAlreadyDoneAtStartUpAreNotPending) {
  AppDataFixture f([](UserData& u) {
    SetOrcKills(u, 12);
    u.numberOfBuyAbilitySlot = 2;
    u.starLevels = {3};
    for (auto& a : u.UpgradeAbilityDatas) {
      if (a.abilityType == AbilityType::Dinamit && a.typeUpgrade == AbilityItemType::Damage) {
        a.upgradeLevel = 1;
      }
    }
  });
  auto& battle = f.AddBattle();
  auto& home = f.AddHome();
  f.data->KillEnemy(EnemyType::Orc);
  f.data->BuyAbilityStlot(PriceValue{TypeCurrency::Gold, 5});
  f.data->UpgradeAbility(AbilityType::Dinamit, AbilityItemType::Damage, 2, TypeCurrency::Gem, 9,
                         12.0f);
  f.data->CompleteLevelMissions(0);
  EXPECT_TRUE(battle.missionsDone.empty());
  EXPECT_TRUE(home.missionsDone.empty());
}

TEST(AppData, ALevelMissionIsPushedOnceAndReturnsAfterARestartWhenItIsUndone) {
  AppDataFixture f([](UserData& u) { u.starLevels = {2}; });
  auto& battle = f.AddBattle();
  // The argument is a level index from 0, so this is level 1. The call does not look at the stars
  // itself; the mission is pushed although the level has only two.
  f.data->CompleteLevelMissions(0);
  f.data->CompleteLevelMissions(0);
  EXPECT_EQ(battle.missionsDone, Names{"level1Stars"});
  // Loading rebuilds the pending missions from the player's data, not from what was pushed before,
  // so the unfinished mission comes back.
  f.data->LoadMissions();  // as at the next start: level 1 still lacks three stars
  f.data->CompleteLevelMissions(0);
  EXPECT_EQ(battle.missionsDone, (Names{"level1Stars", "level1Stars"}));
}

}  // namespace
}  // namespace game
