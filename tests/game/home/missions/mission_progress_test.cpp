/*
 * Checks how missions are measured against a player's record, how the result becomes a caption,
 * and how descriptions receive their arguments. ProgressOfMission gives a target, a current value
 * and a done flag, and ProgressCaption turns these into a string key with arguments. Those tests
 * use hand-made records only; the last one starts the shipped data and string tables and formats
 * real descriptions in two languages.
 */
#include "game/home/missions/mission_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/locale/localization.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

// Sets the enemy, tower and ability whatever the type is, so one helper serves each kind. A record
// in the tables below therefore has to match Orc, Archer or the damage line of Dinamit to count.
MissionItem Mission(MissionType type, int target) {
  MissionItem mission;
  mission.MissionType = type;
  mission.TargetValue = target;
  mission.Enemy = EnemyType::Orc;
  mission.Tower = TowerType::Archer;
  mission.Ability = AbilityType::Dinamit;
  mission.AbilityUpgrade = AbilityItemType::Damage;
  return mission;
}

TEST(MissionProgress, ReadsEachKindFromThePlayersRecord) {
  struct Case {
    const char* name;
    MissionItem mission;
    UserData user;
    MissionProgress progress;
    std::string caption;
  };
  UserData none;
  UserData kills63;
  // The wolves come first with a higher count, so taking the first entry, or the sum, would give a
  // wrong number.
  kills63.KillEnemies = {{EnemyType::Wolf, 90}, {EnemyType::Orc, 63}};
  UserData kills12;
  kills12.KillEnemies = {{EnemyType::Orc, 12}};
  UserData fourWonLastTwoStars;
  // Level 4 is entry 3 of the list. Its two stars are not enough, as the mission wants three.
  fourWonLastTwoStars.starLevels = {3, 3, 3, 2};
  UserData fourWonAllThree;
  // Levels 2 and 3 have fewer than three stars, but only the entry of the level asked for matters.
  fourWonAllThree.starLevels = {3, 1, 2, 3};
  UserData upgraded2;
  upgraded2.UpgradeAbilityDatas = {{AbilityType::Dinamit, AbilityItemType::Damage, 2, 10.0f}};
  UserData upgraded3;
  // Fire is further on but is another ability. The Dinamit entry must be found behind it, and its
  // level 3 is past step 2, whereas level 2 is not.
  upgraded3.UpgradeAbilityDatas = {{AbilityType::Fire, AbilityItemType::Damage, 5, 50.0f},
                                   {AbilityType::Dinamit, AbilityItemType::Damage, 3, 30.0f}};
  UserData towerOtherLevel;
  // Saved tower levels count from 0, so a target of 2 means a saved 1. Here the tower matches in
  // one entry and the level in the other, which must not add up to a match.
  towerOtherLevel.usedTowers = {{TowerType::Archer, 0}, {TowerType::Cannon, 1}};
  UserData towerLevel2;
  towerLevel2.usedTowers = {{TowerType::Archer, 1}};
  UserData twoSlots;
  twoSlots.numberOfBuyAbilitySlot = 2;

  // Kills report the real count even past the target, as in 63 of 50. The other kinds here report
  // 0 or 1 out of 1, whatever their target value is.
  const Case cases[] = {
      {"63 of 50 kills",
       Mission(MissionType::KillEnemy, 50),
       kills63,
       {50, 63, true},
       "TITLE_COMPLETE"},
      {"12 of 50 kills", Mission(MissionType::KillEnemy, 50), kills12, {50, 12, false}, "12/50"},
      {"no kill counter", Mission(MissionType::KillEnemy, 50), none, {50, 0, false}, "0/50"},
      {"level 4 with two stars",
       Mission(MissionType::CompleteLevel, 4),
       fourWonLastTwoStars,
       {1, 0, false},
       "0/1"},
      {"level 4 with three stars",
       Mission(MissionType::CompleteLevel, 4),
       fourWonAllThree,
       {1, 1, true},
       "TITLE_COMPLETE"},
      {"level not reached",
       Mission(MissionType::CompleteLevel, 5),
       fourWonAllThree,
       {1, 0, false},
       "0/1"},
      {"upgrade step 2 at level 2",
       Mission(MissionType::UpgradeAbility, 2),
       upgraded2,
       {1, 0, false},
       "0/1"},
      {"upgrade step 2 at level 3",
       Mission(MissionType::UpgradeAbility, 2),
       upgraded3,
       {1, 1, true},
       "TITLE_COMPLETE"},
      {"tower at another level",
       Mission(MissionType::UseTower, 2),
       towerOtherLevel,
       {1, 0, false},
       "0/1"},
      {"tower at level 2",
       Mission(MissionType::UseTower, 2),
       towerLevel2,
       {1, 1, true},
       "TITLE_COMPLETE"},
      {"two slots of three",
       Mission(MissionType::FreeSlotAbility, 3),
       twoSlots,
       {1, 0, false},
       "0/1"},
      {"two slots of two",
       Mission(MissionType::FreeSlotAbility, 2),
       twoSlots,
       {1, 1, true},
       "TITLE_COMPLETE"},
      {"tower upgrades never",
       Mission(MissionType::UpgradeTower, 1),
       twoSlots,
       {1, 0, false},
       "0/1"},
  };
  for (const Case& c : cases) {
    const MissionProgress progress = ProgressOfMission(c.mission, c.user);
    EXPECT_EQ(progress, c.progress) << c.name;
    std::vector<engine::FormatArg> args;
    const std::string_view key = ProgressCaption(progress, args);
    // An unfinished mission returns the key CUSTOM_TEXT with text such as "12/50" as its one
    // argument, and a finished one returns its key alone. Both are brought to one string so the
    // table can compare them.
    const std::string caption = key == "CUSTOM_TEXT" && args.size() == 1
                                    ? std::get<std::string>(args[0].value())
                                    : std::string(key);
    EXPECT_EQ(caption, c.caption) << c.name;
  }
}

TEST(MissionProgress, CountsTheDoneMissionsOfAChest) {
  UserData user;
  user.starLevels = {3, 3, 3};
  user.numberOfBuyAbilitySlot = 1;
  const std::vector<MissionItem> chest = {Mission(MissionType::CompleteLevel, 3),
                                          Mission(MissionType::KillEnemy, 50),
                                          Mission(MissionType::FreeSlotAbility, 1)};
  // Level 3 has its three stars and one slot is bought, but there are no kills, so two of the
  // three are done.
  EXPECT_EQ(CountDoneMissions(chest, user), 2);
}

// The shipped chests' descriptions, filled with their arguments, read in English.
TEST(MissionProgress, DescriptionsTakeEachKindsArgumentsThroughTheRealTable) {
  testing::HomeBoot boot;
  boot.Start();
  const engine::Localization& strings = *boot.strings;
  // Builds the arguments anew on each call, so the same mission can be read again after the
  // language changes.
  const auto text = [&](const MissionItem& mission) {
    const std::vector<engine::FormatArg> args = MissionArguments(mission, boot.data(), &strings);
    return strings.Format(mission.Description, args);
  };
  const std::vector<MissionItem>& wood = boot.data().missions()[0].MissionItems;
  EXPECT_EQ(text(wood[0]), "Win level 3 with three stars");
  EXPECT_EQ(text(wood[1]), "Defeat 50 enemies: Orc");
  const std::vector<engine::FormatArg> tower = MissionArguments(wood[2], boot.data(), &strings);
  ASSERT_EQ(tower.size(), 2u);
  // The level is passed as the mission states it, counted from 1, not as the player's record
  // stores it.
  EXPECT_EQ(tower[1], engine::FormatArg(2));
  // Ability upgrade: the line's name, the ability's name and the percent of step 0.
  const std::vector<engine::FormatArg> upgrade = MissionArguments(wood[3], boot.data(), &strings);
  ASSERT_EQ(upgrade.size(), 3u);
  EXPECT_EQ(upgrade[1], engine::FormatArg(strings.Lookup("ability_dinamit")));
  EXPECT_EQ(upgrade[2], engine::FormatArg(10.0f));
  EXPECT_EQ(text(wood[4]), "Unlock 1 ability slots");

  ASSERT_TRUE(strings.table().FindLocale("de") != nullptr);
  boot.data().ChangeLocale("de");
  // The enemy's name inside the arguments is translated too, from Orc to Ork, not just the
  // sentence around it.
  EXPECT_EQ(text(wood[1]), "Besiege 50 Gegner: Ork");
}

}  // namespace
}  // namespace game
