/*
 * Walks a loaded configuration and reports each broken rule together with its place in the JSON
 * files, so that the game code can look up and index records without checking them.
 * ValidateGameConfig makes one ConfigChecker and hands it to the Check functions in turn; they
 * read the configuration through it and add their errors to it, and TakeErrors returns the
 * collected list at the end. A broken rule doesn't stop the walk: a record is left early only
 * where the checks that follow would have nothing meaningful to read. ValidateMapData runs the map
 * rules alone through the same checker. The Find functions are separate look-ups by kind.
 */
#include "game/data/config/config_validator.h"

#include <algorithm>
#include <set>

#include "game/data/config/config_checker.h"
#include "game/data/config/config_loader.h"
#include "game/data/config/enum_names.h"

namespace game {
namespace detail {

// Scans from the front, so the first of two records of one kind wins. The result is null when the
// kind has no record, and otherwise points into the config's own vector: it must not outlive the
// config or a change to that list.
const TowerData* FindTower(const GameConfig& config, TowerType type) {
  const auto& towers = config.towers.towers;
  const auto it = std::find_if(towers.begin(), towers.end(),
                               [type](const TowerData& tower) { return tower.towerType == type; });
  return it == towers.end() ? nullptr : &*it;
}

// Same contract as FindTower: the first match or null, pointing into `config`. CheckEnemies
// doesn't demand a record for every kind, so null is possible even with a configuration that
// passed.
const EnemyData* FindEnemy(const GameConfig& config, EnemyType type) {
  const auto& enemies = config.enemies.enemies;
  const auto it = std::find_if(enemies.begin(), enemies.end(),
                               [type](const EnemyData& enemy) { return enemy.enemyType == type; });
  return it == enemies.end() ? nullptr : &*it;
}

// Same contract as FindTower. A kind without a record gives null, which CheckAbilities doesn't
// report.
const AbilityData* FindAbility(const GameConfig& config, AbilityType type) {
  const auto& abilities = config.abilities.ablities;
  const auto it = std::find_if(abilities.begin(), abilities.end(),
                               [type](const AbilityData& a) { return a.abilityType == type; });
  return it == abilities.end() ? nullptr : &*it;
}

namespace {

// The upgrade screen's sink/source check reads level indices 0 to 2 of every tower.
constexpr std::size_t kTowerLevelsRead = 3;

// Checks one level's numbers. `tower` is passed only for its kind, since the countAttack rule
// depends on it; `at` already points to this level.
void CheckTowerLevel(ConfigChecker& c, const TowerData& tower, const TowerLevelsData& level,
                     const Where& at) {
  c.NotNegative(level.damage, at / "damage");
  c.Positive(level.fireRate, at / "fireRate");
  c.Positive(level.range, at / "range");
  c.NotNegative(level.areaDamage, at / "areaDamage");
  c.NotNegative(level.duration, at / "duration");
  c.PercentBelow100(level.slowPercent, at / "slowPercent");
  // The price is an integer, and the cast lets it share the float check. A large price may be
  // rounded by the cast, but its sign can't change, and the sign is what is tested.
  c.NotNegative(static_cast<float>(level.towerPrice.price), at / "towerPrice" / "price");
  // Other kinds may leave countAttack at any value.
  if (tower.towerType == TowerType::Bowling) {
    c.Check(level.countAttack >= 1, at / "countAttack", "a bowling ball must hit at least 1 enemy");
  }
}

// Checks that the upgrade list runs parallel to the tower's levels, entry i belonging to level i,
// and then checks the lines in each entry.
void CheckTowerUpgrades(ConfigChecker& c, const TowerData& tower, const Where& at) {
  // Check returns whether the rule held. The return below is needed because the optional is
  // dereferenced right after it.
  if (!c.Check(tower.TowerUpgradeData.has_value(), at / "TowerUpgradeData",
               "every tower needs its upgrade lines (the level map and the upgrade screen read "
               "them for every kind)")) {
    return;
  }
  const auto& levels = tower.TowerUpgradeData->UpgradeTowerLevels;
  const Where list = at / "TowerUpgradeData" / "UpgradeTowerLevels";
  // A wrong count is reported but doesn't end the function. The loop below goes by the upgrade
  // list's own length and never indexes tower.levels, so a mismatch can't take it out of range.
  c.Check(levels.size() == tower.levels.size(), list,
          fmt::format("needs one entry per tower level ({}), found {}", tower.levels.size(),
                      levels.size()));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Where entry = list / i;
    // Indices start at 0: the third entry must say 2. A list holding the right entries in the
    // wrong order fails here, because readers go by position and not by this field.
    c.Check(
        levels[i].towerLevelIndex == static_cast<int>(i), entry / "towerLevelIndex",
        fmt::format("entry {} must have towerLevelIndex {} (entries are read by position)", i, i));
    // Made anew for each entry, so Damage may appear at level 0 and again at level 1, but not
    // twice within one level.
    std::set<TypeUpgrade> kinds;
    for (std::size_t k = 0; k < levels[i].upgradeTowerDatas.size(); ++k) {
      const UpgradeTowerData& line = levels[i].upgradeTowerDatas[k];
      const Where lineAt = entry / "upgradeTowerDatas" / k;
      // TypeUpgrade has no value 0, so a line left at its zero default has an empty name. Such a
      // line is skipped, which also keeps it out of the duplicate check.
      if (!c.Check(!EnumName(line.typeUpgrade).empty(), lineAt / "typeUpgrade",
                   "must name an upgrade kind")) {
        continue;
      }
      // The insert's `second` is false when the kind was already in the set. The repeated line
      // still has its steps checked below.
      c.Check(kinds.insert(line.typeUpgrade).second, lineAt / "typeUpgrade",
              "an upgrade kind may appear once per tower level");
      // The last argument is true for steps whose percent is taken off a value, as the production
      // and cool-down steps in CheckAbilities are; tower steps pass false.
      c.CheckSteps(line.upgradeTowerDatas, lineAt / "upgradeTowerDatas", false);
    }
  }
}

}  // namespace

// Checks each tower record, then makes a second pass over the kinds to find those that no record
// named.
void CheckTowers(ConfigChecker& c) {
  const auto& towers = c.config().towers.towers;
  const Where root{"towers.json", "/towers"};
  std::set<TowerType> seen;
  for (std::size_t i = 0; i < towers.size(); ++i) {
    const TowerData& tower = towers[i];
    const Where at = root / i;
    // A record without a kind is skipped whole: its other values go unchecked until the kind is
    // set, and it doesn't count as any kind in the final pass.
    if (!c.Check(tower.towerType != TowerType::None, at / "towerType", "must name a tower kind")) {
      continue;
    }
    // A duplicate is reported and still checked in full, so errors in both records show up in one
    // run.
    c.Check(seen.insert(tower.towerType).second, at / "towerType",
            fmt::format("a second tower of kind {} (look-ups take the first)",
                        EnumName(tower.towerType)));
    c.NotNegative(static_cast<float>(tower.coin), at / "coin");
    // More than 3 levels are allowed. With fewer, the loop below still checks those that exist.
    c.Check(tower.levels.size() >= kTowerLevelsRead, at / "levels",
            "needs at least 3 levels (the upgrade screen reads level indices 0 to 2)");
    for (std::size_t l = 0; l < tower.levels.size(); ++l) {
      CheckTowerLevel(c, tower, tower.levels[l], at / "levels" / l);
    }
    CheckTowerUpgrades(c, tower, at);
  }
  // `seen` is a set, so the count is 0 or 1 and this pass finds only missing kinds. The error
  // points to the whole list, as there is no record to point to.
  for (TowerType type : EnumValues<TowerType>()) {
    if (type == TowerType::None) continue;
    c.Check(seen.count(type) == 1, root,
            fmt::format("no tower of kind {} (one is needed per kind)", EnumName(type)));
  }
}

// Follows the record pass of CheckTowers but has no pass for missing kinds, so an enemy kind
// without a record is no error here.
void CheckEnemies(ConfigChecker& c) {
  const auto& enemies = c.config().enemies.enemies;
  const Where root{"enemies.json", "/enemies"};
  std::set<EnemyType> seen;
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    const EnemyData& enemy = enemies[i];
    const Where at = root / i;
    if (!c.Check(enemy.enemyType != EnemyType::None, at / "enemyType", "must name an enemy kind")) {
      continue;
    }
    c.Check(seen.insert(enemy.enemyType).second, at / "enemyType",
            fmt::format("a second enemy of kind {} (look-ups take the first)",
                        EnumName(enemy.enemyType)));
    // Speed and health must be above zero, while damage and reward may be zero: an enemy may be
    // harmless or worth nothing.
    c.Positive(enemy.speed, at / "speed");
    c.Positive(enemy.maxHealth, at / "maxHealth");
    c.NotNegative(static_cast<float>(enemy.damage), at / "damage");
    c.NotNegative(static_cast<float>(enemy.reward), at / "reward");
  }
}

// Checks the energy values and slot prices at the top of the file first, then each ability with
// its upgrade lines. The base capacity checked here is also the upper limit for each ability's
// energy cost.
void CheckAbilities(ConfigChecker& c) {
  const AbilityResources& resources = c.config().abilities;
  const Where root{"abilities.json", ""};
  c.Positive(resources.EnergyProductionPerSecond, root / "EnergyProductionPerSecond");
  c.Positive(resources.EnergyCapacity, root / "EnergyCapacity");
  // Production steps take their percent off the seconds per unit.
  c.CheckSteps(resources.EnergyUpgrade.energyProduction,
               root / "EnergyUpgrade" / "energyProduction", true);
  // Capacity steps aren't taken off the value, hence false where production passes true.
  c.CheckSteps(resources.EnergyUpgrade.energyCapacity, root / "EnergyUpgrade" / "energyCapacity",
               false);
  c.CheckPrices(resources.slotPrices, root / "slotPrices", "slot price");
  // The first deck slot needs no price, so five abilities need at least four prices: 4 + 1 >= 5.
  // More prices than that are accepted, and with one ability or none the list length isn't tested.
  if (resources.ablities.size() > 1) {
    c.Check(resources.slotPrices.size() + 1 >= resources.ablities.size(), root / "slotPrices",
            "needs a price for every deck slot beyond the first (one fewer than the abilities)");
  }

  std::set<AbilityType> seen;
  for (std::size_t i = 0; i < resources.ablities.size(); ++i) {
    const AbilityData& ability = resources.ablities[i];
    const Where at = root / "ablities" / i;
    if (!c.Check(ability.abilityType != AbilityType::None, at / "abilityType",
                 "must name an ability kind")) {
      continue;
    }
    c.Check(seen.insert(ability.abilityType).second, at / "abilityType",
            fmt::format("a second ability of kind {} (look-ups take the first)",
                        EnumName(ability.abilityType)));
    c.Positive(ability.duration, at / "duration");
    c.Positive(ability.fireRate, at / "fireRate");
    c.NotNegative(ability.coolDown, at / "coolDown");
    c.NotNegative(ability.damage, at / "damage");
    c.NotNegative(ability.areaDamage, at / "areaDamage");
    c.PercentBelow100(ability.slowPercent, at / "slowPercent");
    // Compared with the base capacity, not an upgraded one, so an ability must be usable before
    // any upgrade. With a capacity of 10, a cost of 10 passes and 11 fails.
    c.Check(ability.energy >= 0 && static_cast<float>(ability.energy) <= resources.EnergyCapacity,
            at / "energy",
            "must be from 0 to the base energy capacity (else it can never be used)");
    // The upgrade lines come last in the loop body, so skipping here loses none of the ability's
    // other checks.
    if (!c.Check(ability.abilityUpgrade.has_value(), at / "abilityUpgrade",
                 "every ability needs its upgrade lines (the upgrade screen sums them)")) {
      continue;
    }
    std::set<AbilityItemType> kinds;
    const auto& lines = ability.abilityUpgrade->AbilityUpgradeDatas;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const Where lineAt = at / "abilityUpgrade" / "AbilityUpgradeDatas" / k;
      const AbilityItemType kind = lines[k].abilityTypeUpgrade;
      // AbilityItemType has a real None value with a name of its own, so the test compares with
      // None instead of looking for an empty name as CheckTowerUpgrades does.
      if (!c.Check(kind != AbilityItemType::None, lineAt / "abilityTypeUpgrade",
                   "must name an upgradable value")) {
        continue;
      }
      c.Check(kinds.insert(kind).second, lineAt / "abilityTypeUpgrade",
              "an upgradable value may appear once per ability");
      // A cool-down step takes its percent off the cool-down.
      c.CheckSteps(lines[k].upgradeAbilitiesLevel, lineAt / "upgradeAbilitiesLevel",
                   kind == AbilityItemType::CoolDown);
    }
  }
}

// Gathers the rules of the roots too small for a function of their own: daily rewards,
// consumables, potion offers, hints and the two currency sprites. The blocks don't depend on each
// other.
void CheckSmallRoots(ConfigChecker& c) {
  const GameConfig& config = c.config();

  const auto& days = config.dailyRewards.DailyRewards;
  const Where daily{"dailyRewards.json", "/DailyRewards"};
  c.Check(days.size() == 7, daily,
          fmt::format("the calendar holds seven daily rewards, found {}", days.size()));
  for (std::size_t i = 0; i < days.size(); ++i) {
    // Day numbers start at 1 while list positions start at 0, so the entry at index 0 must say 1.
    c.Check(days[i].DayNumber == static_cast<int>(i) + 1, daily / i / "DayNumber",
            fmt::format("day {} must be numbered {}", i + 1, i + 1));
    // Each amount is tested for its sign as well as the sum: 50 gold with -10 gems adds up to 40
    // but still fails.
    c.Check(days[i].RewardGold >= 0 && days[i].RewardGem >= 0 &&
                days[i].RewardGold + days[i].RewardGem > 0,
            daily / i, "a daily reward gives gold or gems and takes none");
    // A day's card shows one currency; the seventh is the grand chest, which shows both.
    const bool gold = days[i].RewardGold > 0;
    const bool gem = days[i].RewardGem > 0;
    // The last entry is found by the list's real length, not by the number seven. A list of five
    // reports its wrong count and has its fifth day judged as the chest.
    if (i + 1 < days.size()) {
      c.Check(gold != gem, daily / i, "an ordinary day gives gold or gems, not both");
    } else {
      c.Check(gold && gem, daily / i, "the last day is the grand chest: it gives gold and gems");
    }
  }

  const auto& consumables = config.consumableAbilities.Abilities;
  const Where bag{"consumableAbilities.json", "/Abilities"};
  std::set<ConsumableAbilityType> kinds;
  for (std::size_t i = 0; i < consumables.size(); ++i) {
    const ConsumableAbilityData& item = consumables[i];
    const Where at = bag / i;
    // ConsumableAbilityType has no None value, so there is nothing to skip and each entry is
    // checked in full.
    c.Check(kinds.insert(item.ConsumableAbilityType).second, at / "ConsumableAbilityType",
            "one consumable per kind");
    c.Positive(item.Duration, at / "Duration");
    c.Check(item.TutorialsSprites.size() == 3, at / "TutorialsSprites",
            "three explanation pictures: before, the consumable, after");
    c.NotEmpty(item.Prices.empty(), at / "Prices", "potion price");
    for (std::size_t p = 0; p < item.Prices.size(); ++p) {
      c.NotNegative(static_cast<float>(item.Prices[p]), at / "Prices" / p);
    }
    // Each kind is checked only for the percents listed in its case. DamagePercent has a different
    // range by kind: below 100 for Shirinker, but with no upper limit for BoostTurret. A new kind
    // needs its own case here.
    switch (item.ConsumableAbilityType) {
      case ConsumableAbilityType::Shirinker:
        c.PercentBelow100(item.ShirinkPercent, at / "ShirinkPercent");
        c.PercentBelow100(item.DamagePercent, at / "DamagePercent");
        break;
      case ConsumableAbilityType::BoostTurret:
        c.PercentBelow100(item.FireRatePercent, at / "FireRatePercent");
        c.NotNegative(item.DamagePercent, at / "DamagePercent");
        break;
      case ConsumableAbilityType::BoostMoney:
        c.NotNegative(item.MoneyPercent, at / "MoneyPercent");
        break;
    }
  }
  // Finds kinds that no entry named, as the last pass of CheckTowers does.
  for (ConsumableAbilityType type : EnumValues<ConsumableAbilityType>()) {
    c.Check(
        kinds.count(type) == 1, bag,
        fmt::format("no consumable of kind {} (the win streak grants every kind)", EnumName(type)));
  }

  const auto& potions = config.pottionDate.PottionItems;
  const Where exchange{"pottionDate.json", "/PottionItems"};
  // An empty list would pass the loop below without an error, so it is reported separately.
  c.NotEmpty(potions.empty(), exchange, "potion exchange offer");
  for (std::size_t i = 0; i < potions.size(); ++i) {
    c.Check(potions[i].ValuePottion > 0, exchange / i / "ValuePottion",
            "an offer gives at least one potion");
    c.Check(potions[i].ExchangeGemPrice > 0, exchange / i / "ExchangeGemPrice",
            "an offer costs at least one gem");
  }

  // A loading screen shows items 0 and 1 of a set chosen among those of the battle's mode.
  const HintResources& hints = config.guides;
  const Where guides{"guides.json", "/Guides"};
  for (std::size_t i = 0; i < hints.Guides.size(); ++i) {
    c.Check(hints.Guides[i].HintItems.size() >= 2, guides / i / "HintItems",
            "a hint set holds at least two hints (the loading screen shows two)");
  }
  // A set carries both a mode and a topic, so one set can meet this rule and the topic rule
  // further down.
  for (ModeType mode : EnumValues<ModeType>()) {
    c.Check(std::any_of(hints.Guides.begin(), hints.Guides.end(),
                        [mode](const HintLoadingData& set) { return set.ModeType == mode; }),
            guides, fmt::format("needs a hint set for the {} mode", EnumName(mode)));
  }
  c.Check(hints.HintSaveLoad.HintItems.size() >= 2, {"guides.json", "/HintSaveLoad/HintItems"},
          "the checkpoint hint holds at least two hints (the loading screen shows two)");
  // A guide page and a loading screen both show the first two hints of a set, so a set holds
  // no more; and every topic of the guide menu has a page.
  for (std::size_t i = 0; i < hints.Guides.size(); ++i) {
    // Together with the lower limit above, this makes exactly two hints per set. The limits are
    // separate so that each failure gives its own reason. HintSaveLoad has only the lower one.
    c.Check(hints.Guides[i].HintItems.size() <= 2, guides / i / "HintItems",
            "a hint set holds at most two hints (a page shows two)");
  }
  // GuideType::Enemy is left out of the list, so a missing page for it is no error.
  for (GuideType topic : {GuideType::Tower, GuideType::Tips, GuideType::Skills}) {
    c.Check(std::any_of(hints.Guides.begin(), hints.Guides.end(),
                        [topic](const HintLoadingData& set) { return set.GuideType == topic; }),
            guides, fmt::format("the guide menu's {} topic needs a page", EnumName(topic)));
  }

  // These sprites are fields of GameConfig itself and are stored in the data store file, hence the
  // empty path.
  const Where store{kDataStoreFile, ""};
  c.Check(!config.gemSprite.empty(), store / "gemSprite", "needs a sprite");
  c.Check(!config.goldSprite.empty(), store / "goldSprite", "needs a sprite");
}

}  // namespace detail

// One checker serves all the passes, so a single run reports problems from every root. TakeErrors
// must stay last: errors added after it would not be in the result.
std::vector<ConfigError> ValidateGameConfig(const GameConfig& config,
                                            const ConfigSources& sources) {
  detail::ConfigChecker checker(config, sources);
  detail::CheckTowers(checker);
  detail::CheckEnemies(checker);
  detail::CheckLevels(checker);
  detail::CheckAbilities(checker);
  detail::CheckMarkets(checker);
  detail::CheckMissions(checker);
  detail::CheckSmallRoots(checker);
  detail::CheckTutorials(checker);
  return checker.TakeErrors();
}

// Only the map rules run, and the map is passed in directly, so the checker gets an empty config
// and empty sources. Both are named locals declared before it, so they outlive it. `file` is used
// only to say where an error is.
std::vector<ConfigError> ValidateMapData(const MapData& map, const std::string& file) {
  const GameConfig none;
  const ConfigSources sources;
  detail::ConfigChecker checker(none, sources);
  detail::CheckMap(checker, map, {file, ""});
  return checker.TakeErrors();
}

}  // namespace game
