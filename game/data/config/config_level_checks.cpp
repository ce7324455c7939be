/*
 * Checks the levels root of the configuration: the level list, the tutorial level and the
 * dungeons. CheckLevels walks them and passes each through CheckLevel, which looks at map, waves,
 * rewards and allowed towers; dungeons go on to CheckDungeon for the rest. Broken rules pile up in
 * the shared ConfigChecker and do not end the walk, so one run can report many. The Where value
 * grows on the way down, so an error names the exact field. Towers, enemies and abilities are
 * looked up in their own roots, which therefore have to be loaded first.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>
#include <string>

#include "game/data/config/config_checker.h"
#include "game/data/config/config_limits.h"
#include "game/data/config/enum_names.h"

namespace game::detail {
namespace {

// Level names are parsed as numbers all over the game: plain decimal digits, no sign, no
// leading zero, within int.
bool ParseLevelName(const std::string& name, int& number) {
  // "0" and "7" go on to the parse, "07" and the empty name do not.
  if (name.empty() || (name.size() > 1 && name[0] == '0')) return false;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // Parsing stops at the first character that is no digit, so "12a" is caught by the end test; a
  // value beyond int comes back as an error, and "-3" fails the last test.
  return error == std::errc() && end == name.data() + name.size() && number >= 0;
}

void CheckWaves(ConfigChecker& c, const LevelData& level, const Where& at) {
  const int paths = static_cast<int>(level.map.PathsList.size());
  c.NotEmpty(level.waves.empty(), at / "waves", "wave");
  for (std::size_t w = 0; w < level.waves.size(); ++w) {
    const auto& groups = level.waves[w].EnemiesWave;
    const Where waveAt = at / "waves" / w / "EnemiesWave";
    c.NotEmpty(groups.empty(), waveAt, "enemy group (an empty wave never ends)");
    // 64 bits wide, since the sum also takes counts above the limit: two groups of 2,000,000,000
    // would overflow a 32-bit int.
    std::int64_t enemies = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const EnemiesWaveData& group = groups[g];
      const Where groupAt = waveAt / g;
      // The record lookup runs only for a real kind, so a missing kind gives one error and not
      // two.
      if (c.Check(group.enemyType != EnemyType::None, groupAt / "enemyType",
                  "must name an enemy kind")) {
        c.Check(FindEnemy(c.config(), group.enemyType) != nullptr, groupAt / "enemyType",
                fmt::format("no enemy record of kind {}", EnumName(group.enemyType)));
      }
      // A count below 1 is reported and kept out of the sum, so a negative one cannot hide an
      // excess in the other groups.
      if (c.Check(group.count >= 1, groupAt / "count", "a group holds at least one enemy")) {
        enemies += group.count;
        c.Check(group.count <= kMaxEnemiesPerWave, groupAt / "count",
                fmt::format("a group holds at most {} enemies", kMaxEnemiesPerWave));
      }
      // With 2 paths, 1 and 2 pass while 0 and 3 are reported; a map without paths fails here for
      // each group as well as in CheckMap.
      c.Check(group.pathNumber >= 1 && group.pathNumber <= paths, groupAt / "pathNumber",
              fmt::format("path numbers count from 1 to the map's {} path(s)", paths));
      c.NotNegative(group.interval, groupAt / "interval");
      c.NotNegative(group.timeToSpwn, groupAt / "timeToSpwn");
    }
    // Each group is within the bound on its own; only their sum is said here.
    const bool groupsWithin = std::all_of(groups.begin(), groups.end(), [](const auto& group) {
      return group.count <= kMaxEnemiesPerWave;
    });
    if (groupsWithin) {
      c.Check(
          enemies <= kMaxEnemiesPerWave, waveAt,
          fmt::format("a wave holds at most {} enemies, this one {}", kMaxEnemiesPerWave, enemies));
    }
  }
}

void CheckAbilityKind(ConfigChecker& c, AbilityType type, const Where& at) {
  // None is a valid entry and means that no ability is named.
  if (type == AbilityType::None) return;
  c.Check(FindAbility(c.config(), type) != nullptr, at,
          fmt::format("no ability record of kind {}", EnumName(type)));
}

// Serves list levels, the tutorial level and dungeons alike; a dungeon comes in as its LevelData
// base, so its own fields are left to CheckDungeon.
void CheckLevel(ConfigChecker& c, const LevelData& level, const Where& at) {
  c.Check(level.health > 0, at / "health", "the gate starts with health above 0");
  c.Check(level.coin >= 0 && level.coin <= kMaxBattleCoins, at / "coin",
          fmt::format("battle coins start from 0 to {}", kMaxBattleCoins));
  c.NotNegative(static_cast<float>(level.coinReward), at / "coinReward");
  c.NotNegative(static_cast<float>(level.gemReward), at / "gemReward");
  CheckMap(c, level.map, at / "map");
  CheckWaves(c, level, at);
  CheckAbilityKind(c, level.abilityReward, at / "abilityReward");
  for (std::size_t i = 0; i < level.reqiredAbilities.size(); ++i) {
    CheckAbilityKind(c, level.reqiredAbilities[i], at / "reqiredAbilities" / i);
  }
  c.NotEmpty(level.turretLevels.empty(), at / "turretLevels", "allowed tower");
  std::set<TowerType> allowed;
  for (std::size_t i = 0; i < level.turretLevels.size(); ++i) {
    const TurretLevel& turret = level.turretLevels[i];
    const Where turretAt = at / "turretLevels" / i;
    const TowerData* tower = FindTower(c.config(), turret.turret);
    // The rest of the loop reads tower->levels, so an entry without a record has to be left here.
    if (!c.Check(tower != nullptr && turret.turret != TowerType::None, turretAt / "turret",
                 "must name a tower kind that has a record")) {
      continue;
    }
    // insert gives false in second when the kind is already in the set, so the error lands on the
    // repeat and not on the first entry.
    c.Check(allowed.insert(turret.turret).second, turretAt / "turret",
            "a tower kind may be listed once per level");
    // level is a number of levels: a tower with 3 levels accepts 1 to 3. UpgradeTowerGame then
    // refuses level indexes from this number on.
    c.Check(turret.level >= 1 && turret.level <= static_cast<int>(tower->levels.size()),
            turretAt / "level",
            fmt::format("allows from 1 to the tower's {} levels", tower->levels.size()));
  }
}

void CheckDungeon(ConfigChecker& c, const DungeonData& dungeon, const Where& at) {
  const int levels = static_cast<int>(c.config().levels.Levels.size());
  c.Check(
      dungeon.levelRelated >= 1 && dungeon.levelRelated <= levels, at / "levelRelated",
      fmt::format("opens after 1 to {} won levels (the map draws it beside that level)", levels));
  c.Positive(dungeon.ProductionSpeed, at / "ProductionSpeed");
  c.NotNegative(dungeon.ProductionMultiply, at / "ProductionMultiply");
  // The loop runs over the two lists' addresses, so nothing is copied and the address tells which
  // key belongs in the error path.
  for (const auto* list : {&dungeon.SpeedUpgrades, &dungeon.MultiplyUpgrades}) {
    const Where listAt =
        at / (list == &dungeon.SpeedUpgrades ? "SpeedUpgrades" : "MultiplyUpgrades");
    for (std::size_t i = 0; i < list->size(); ++i) {
      c.NotNegative(static_cast<float>((*list)[i].Price), listAt / i / "Price");
      c.NotNegative((*list)[i].Percent, listAt / i / "Percent");
    }
  }
  const auto& rewards = dungeon.RewardLevels;
  c.NotEmpty(rewards.empty(), at / "RewardLevels", "milestone (the last is the final chest)");
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const Where rewardAt = at / "RewardLevels" / i;
    c.Check(rewards[i].WaveReward >= 1 &&
                rewards[i].WaveReward <= static_cast<int>(dungeon.waves.size()),
            rewardAt / "WaveReward",
            fmt::format("a milestone wave lies from 1 to the dungeon's {} waves",
                        dungeon.waves.size()));
    if (i > 0) {
      // Strictly rising: waves 5, 10, 10 report the third milestone.
      c.Check(rewards[i].WaveReward > rewards[i - 1].WaveReward, rewardAt / "WaveReward",
              "milestones rise wave by wave");
    }
    c.Check(rewards[i].amountReward > 0, rewardAt / "amountReward", "a milestone gives something");
  }
  c.CheckPrices(dungeon.reFillPrice, at / "reFillPrice", "ticket refill price");
  // The blacksmith makes a dungeon's only building coins: the lobby starts the one it finds.
  const auto smiths =
      std::count_if(dungeon.map.mapItems.begin(), dungeon.map.mapItems.end(),
                    [](const MapItem& item) { return item.itemType == MapItemType::BlackSmith; });
  c.Check(smiths == 1, at / "map" / "mapItems",
          fmt::format("a dungeon map holds exactly one BlackSmith item (found {})", smiths));
}

}  // namespace

void CheckMap(ConfigChecker& c, const MapData& map, const Where& at) {
  c.NotEmpty(map.PathsList.empty(), at / "PathsList", "path");
  for (std::size_t p = 0; p < map.PathsList.size(); ++p) {
    c.Check(map.PathsList[p].pathPoints.size() >= 2, at / "PathsList" / p / "pathPoints",
            "a path needs at least two points");
  }
}

void CheckLevels(ConfigChecker& c) {
  const LevelResources& resources = c.config().levels;
  const Where root{"levels.json", ""};

  c.NotEmpty(resources.Levels.empty(), root / "Levels", "level");
  for (std::size_t i = 0; i < resources.Levels.size(); ++i) {
    const LevelData& level = resources.Levels[i];
    const Where at = root / "Levels" / i;
    // Level n owns entry n - 1 of the star list and levels are won in list order.
    int number = 0;
    // number is compared only after a successful parse. The entry at index 0 must be "1", so a
    // name and its place in the list give the same level.
    c.Check(ParseLevelName(level.nameLevel, number) && number == static_cast<int>(i) + 1,
            at / "nameLevel",
            fmt::format("level {} of the list must be named \"{}\" (a decimal integer counting "
                        "from 1 in list order)",
                        i + 1, i + 1));
    CheckLevel(c, level, at);
  }

  const Where tutorialAt = root / "tuorialLevel";
  c.Check(resources.tuorialLevel.nameLevel == "0", tutorialAt / "nameLevel",
          "the tutorial level is named \"0\"");
  CheckLevel(c, resources.tuorialLevel, tutorialAt);

  std::set<int> dungeonNumbers;
  for (std::size_t i = 0; i < resources.dungeons.size(); ++i) {
    const DungeonData& dungeon = resources.dungeons[i];
    const Where at = root / "dungeons" / i;
    int number = 0;
    // The wave checkpoint is keyed by name alone, so a dungeon may not share a level's name.
    if (c.Check(ParseLevelName(dungeon.nameLevel, number), at / "nameLevel",
                "a dungeon is named by a decimal integer")) {
      // List levels have to be named 1 to N and the tutorial 0, so a number above N meets neither:
      // with 20 levels, dungeon names start at "21".
      c.Check(number > static_cast<int>(resources.Levels.size()), at / "nameLevel",
              "a dungeon's name must differ from \"0\" and every level's name (the checkpoint "
              "is keyed by name)");
      c.Check(dungeonNumbers.insert(number).second, at / "nameLevel", "two dungeons share a name");
    }
    // Both calls use the same location, as a dungeon's level fields and its own sit in one JSON
    // object.
    CheckLevel(c, dungeon, at);
    CheckDungeon(c, dungeon, at);
  }

  c.CheckPrices(resources.revivePrices, root / "revivePrices", "revive price");
}

}  // namespace game::detail
