/*
 * Breaks the shipped configuration one rule at a time and checks that the validator names the
 * right file, JSON path and rule. The shipped folder is read once and shared read-only; each case
 * changes its own copy in memory and passes it to the validator along with the sources of the
 * shared load. Further tests cover validation without sources, the shipped data passing the
 * complete load, and a load that ends at missing files. Cases address records by index, so they
 * depend on the order of records in the shipped files.
 */
#include "game/data/config/config_validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "game/data/config/config_loader.h"
#include "game/data/config/load_game_config.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(GATEHOLD_SOURCE_DIR) / "assets/config";

// The shipped configuration, read once: every broken fixture below is a copy with one fault.
const ConfigLoadResult& Shipped() {
  // A function-local static is built on the first call and kept, so later calls cost no file
  // access. It is const because the tests share it: a case that wants to change something has to
  // copy config first.
  static const ConfigLoadResult loaded = LoadConfigFolder(kShipped);
  return loaded;
}

// One fault and the error it must cause. breakIt edits the configuration it is given in place, so
// it must be handed a copy.
struct BrokenRule {
  const char* rule;
  std::function<void(GameConfig&)> breakIt;
  ConfigError expected;  // `rule` matched as a substring
};

std::string Describe(const std::vector<ConfigError>& errors) {
  return FormatConfigErrors(errors);
}

TEST(ConfigValidator, ReportsEachBrokenRuleWithItsFileAndPath) {
  // The cases mean nothing if the shipped files fail to load, so the test stops here and prints
  // the read errors instead of failing in every case.
  ASSERT_TRUE(Shipped().errors.empty()) << Describe(Shipped().errors);
  // Indexes follow the shipped order: towers 0 to 3 are archer, cannon, freez and bowling, as the
  // expected files show. Reordering records or changing their number means updating these cases.
  // Many faults lie one step past a limit, such as 1'000'000'001 coins against 1000000000, tower
  // level 4 of 3, or a dungeon that opens after level 13 of 12, so a limit that is off by one
  // shows up.
  const BrokenRule cases[] = {
      // Towers.
      {"a tower per kind",
       [](GameConfig& c) { c.towers.towers.pop_back(); },
       {"towers.json", "/towers", "no tower of kind Bowling"}},
      {"no second tower of a kind",
       [](GameConfig& c) { c.towers.towers[1].towerType = TowerType::Archer; },
       {"towers/cannon.json", "/towerType", "a second tower of kind Archer"}},
      {"three tower levels",
       [](GameConfig& c) { c.towers.towers[0].levels.resize(2); },
       {"towers/archer.json", "/levels", "at least 3 levels"}},
      {"fire interval above 0",
       [](GameConfig& c) { c.towers.towers[0].levels[1].fireRate = 0; },
       {"towers/archer.json", "/levels/1/fireRate", "above 0"}},
      {"tower slow below 100",
       [](GameConfig& c) { c.towers.towers[2].levels[0].slowPercent = 100; },
       {"towers/freez.json", "/levels/0/slowPercent", "below 100"}},
      {"bowling hits someone",
       [](GameConfig& c) { c.towers.towers[3].levels[2].countAttack = 0; },
       {"towers/bowling.json", "/levels/2/countAttack", "at least 1 enemy"}},
      {"upgrade lines present",
       [](GameConfig& c) { c.towers.towers[0].TowerUpgradeData.reset(); },
       {"towers/archer.json", "/TowerUpgradeData", "upgrade lines"}},
      {"an upgrade entry per level",
       [](GameConfig& c) { c.towers.towers[0].TowerUpgradeData->UpgradeTowerLevels.pop_back(); },
       {"towers/archer.json", "/TowerUpgradeData/UpgradeTowerLevels", "one entry per tower level"}},
      {"upgrade entries in level order",
       [](GameConfig& c) {
         // Swapping the first two indexes keeps the number of entries right, so the count rule
         // above stays satisfied and the order rule is what breaks. Entry 0 now carries 1, hence
         // the error that asks for towerLevelIndex 0 at entry 0.
         auto& levels = c.towers.towers[0].TowerUpgradeData->UpgradeTowerLevels;
         std::swap(levels[0].towerLevelIndex, levels[1].towerLevelIndex);
       },
       {"towers/archer.json", "/TowerUpgradeData/UpgradeTowerLevels/0/towerLevelIndex",
        "towerLevelIndex 0"}},
      {"upgrade lines have steps",
       [](GameConfig& c) {
         c.towers.towers[0]
             .TowerUpgradeData->UpgradeTowerLevels[2]
             .upgradeTowerDatas[1]
             .upgradeTowerDatas.clear();
       },
       {"towers/archer.json",
        "/TowerUpgradeData/UpgradeTowerLevels/2/upgradeTowerDatas/1/upgradeTowerDatas",
        "at least one upgrade step"}},
      {"upgrade kind set",
       [](GameConfig& c) {
         // The cast-like braces make a value that the validator does not accept as an upgrade
         // kind. A configuration built in memory can hold such a value even where a file has to
         // name its kinds.
         c.towers.towers[0]
             .TowerUpgradeData->UpgradeTowerLevels[0]
             .upgradeTowerDatas[0]
             .typeUpgrade = TypeUpgrade{0};
       },
       {"towers/archer.json",
        "/TowerUpgradeData/UpgradeTowerLevels/0/upgradeTowerDatas/0/typeUpgrade",
        "must name an upgrade kind"}},
      // Enemies.
      {"enemy speed above 0",
       [](GameConfig& c) { c.enemies.enemies[3].speed = 0; },
       {"enemies.json", "/enemies/3/speed", "above 0"}},
      {"enemy of every wave kind",
       [](GameConfig& c) {
         // The enemy record disappears, but the error is expected at the wave group that still
         // asks for an Orc, since that is the reference left dangling.
         std::erase_if(c.enemies.enemies,
                       [](const EnemyData& e) { return e.enemyType == EnemyType::Orc; });
       },
       {"levels/1.json", "/waves/0/EnemiesWave/0/enemyType", "no enemy record of kind Orc"}},
      // Levels.
      {"level names count from 1",
       [](GameConfig& c) { c.levels.Levels[3].nameLevel = "04"; },
       {"levels/4.json", "/nameLevel", "must be named \"4\""}},
      {"tutorial named 0",
       [](GameConfig& c) { c.levels.tuorialLevel.nameLevel = "tutorial"; },
       {"levels/0.json", "/nameLevel", "named \"0\""}},
      {"dungeon names are integers",
       [](GameConfig& c) { c.levels.dungeons[0].nameLevel = "crypt"; },
       {"dungeons/13.json", "/nameLevel", "decimal integer"}},
      {"dungeon names differ from levels",
       [](GameConfig& c) { c.levels.dungeons[1].nameLevel = "5"; },
       {"dungeons/14.json", "/nameLevel", "must differ"}},
      {"every wave non-empty",
       [](GameConfig& c) { c.levels.Levels[1].waves[2].EnemiesWave.clear(); },
       {"levels/2.json", "/waves/2/EnemiesWave", "at least one enemy group"}},
      {"at least one wave",
       [](GameConfig& c) { c.levels.Levels[0].waves.clear(); },
       {"levels/1.json", "/waves", "at least one wave"}},
      {"path numbers from 1",
       [](GameConfig& c) { c.levels.Levels[0].waves[0].EnemiesWave[0].pathNumber = 0; },
       {"levels/1.json", "/waves/0/EnemiesWave/0/pathNumber", "count from 1"}},
      {"path numbers within the map",
       [](GameConfig& c) { c.levels.Levels[0].waves[0].EnemiesWave[0].pathNumber = 2; },
       {"levels/1.json", "/waves/0/EnemiesWave/0/pathNumber", "1 path(s)"}},
      {"a group within the wave bound",
       [](GameConfig& c) { c.levels.Levels[0].waves[0].EnemiesWave[0].count = 2'000'000'000; },
       {"levels/1.json", "/waves/0/EnemiesWave/0/count", "at most 10000 enemies"}},
      {"a wave within the bound",
       [](GameConfig& c) {
         // The reference matters: a plain auto would copy the list and leave the configuration
         // unbroken.
         auto& groups = c.levels.Levels[0].waves[1].EnemiesWave;
         // Makes exactly three groups, filling up with copies of the first. At 4000 enemies each,
         // every group stays under the bound of 10000 for a single group, while the sum 3 x 4000 =
         // 12000 breaks the bound for the wave. The error thus points at the list and not at one
         // group's count.
         groups.resize(3, groups[0]);
         for (auto& group : groups)
           group.count = 4000;
       },
       {"levels/1.json", "/waves/1/EnemiesWave",
        "a wave holds at most 10000 enemies, this one 12000"}},
      {"starting coins within the counter",
       [](GameConfig& c) { c.levels.Levels[2].coin = 1'000'000'001; },
       {"levels/3.json", "/coin", "from 0 to 1000000000"}},
      {"paths of two points",
       [](GameConfig& c) { c.levels.Levels[4].map.PathsList[0].pathPoints.resize(1); },
       {"maps/5.json", "/PathsList/0/pathPoints", "at least two points"}},
      {"gate health above 0",
       [](GameConfig& c) { c.levels.Levels[0].health = 0; },
       {"levels/1.json", "/health", "health above 0"}},
      {"allowed tower levels exist",
       [](GameConfig& c) { c.levels.Levels[11].turretLevels[0].level = 4; },
       {"levels/12.json", "/turretLevels/0/level", "from 1 to the tower's 3 levels"}},
      {"rewarded ability exists",
       [](GameConfig& c) {
         // Level 4 rewards the Fire ability, so removing its record is reported at that level's
         // abilityReward rather than in the abilities files.
         std::erase_if(c.abilities.ablities,
                       [](const AbilityData& a) { return a.abilityType == AbilityType::Fire; });
       },
       {"levels/4.json", "/abilityReward", "no ability record of kind Fire"}},
      {"revive prices",
       [](GameConfig& c) { c.levels.revivePrices.clear(); },
       {"levels.json", "/revivePrices", "at least one revive price"}},
      {"dungeon opens after a level",
       [](GameConfig& c) { c.levels.dungeons[0].levelRelated = 13; },
       {"dungeons/13.json", "/levelRelated", "1 to 12 won levels"}},
      {"blacksmith speed above 0",
       [](GameConfig& c) { c.levels.dungeons[1].ProductionSpeed = 0; },
       {"dungeons/14.json", "/ProductionSpeed", "above 0"}},
      {"refill prices",
       [](GameConfig& c) { c.levels.dungeons[0].reFillPrice.clear(); },
       {"dungeons/13.json", "/reFillPrice", "ticket refill price"}},
      {"milestones rise",
       [](GameConfig& c) { c.levels.dungeons[0].RewardLevels[2].WaveReward = 5; },
       {"dungeons/13.json", "/RewardLevels/2/WaveReward", "rise"}},
      {"a dungeon map without its blacksmith",
       [](GameConfig& c) {
         // Erasing by kind rather than by position brings the count to 0 wherever the item stands
         // in the list.
         auto& items = c.levels.dungeons[1].map.mapItems;
         std::erase_if(items,
                       [](const MapItem& i) { return i.itemType == MapItemType::BlackSmith; });
       },
       {"maps/14.json", "/mapItems", "exactly one BlackSmith item (found 0)"}},
      {"a dungeon map with two blacksmiths",
       [](GameConfig& c) {
         // Works only while the last item of this map is its blacksmith: copying that item gives
         // the count of 2 in the expected message. If another item is added at the end of the
         // shipped map, this case copies the wrong one and fails.
         auto& items = c.levels.dungeons[0].map.mapItems;
         items.push_back(items.back());
       },
       {"maps/13.json", "/mapItems", "exactly one BlackSmith item (found 2)"}},
      // Abilities and energy.
      {"energy seconds above 0",
       [](GameConfig& c) { c.abilities.EnergyProductionPerSecond = 0; },
       {"abilities.json", "/EnergyProductionPerSecond", "above 0"}},
      {"energy production below 100",
       [](GameConfig& c) { c.abilities.EnergyUpgrade.energyProduction[4].upgradePercent = 100; },
       {"abilities.json", "/EnergyUpgrade/energyProduction/4/upgradePercent", "below 100"}},
      {"energy capacity steps",
       [](GameConfig& c) { c.abilities.EnergyUpgrade.energyCapacity.clear(); },
       {"abilities.json", "/EnergyUpgrade/energyCapacity", "at least one upgrade step"}},
      {"slot prices",
       [](GameConfig& c) { c.abilities.slotPrices.resize(3); },
       {"abilities.json", "/slotPrices", "every deck slot beyond the first"}},
      {"ability strike interval above 0",
       [](GameConfig& c) { c.abilities.ablities[2].fireRate = 0; },
       {"abilities/ballon.json", "/fireRate", "above 0"}},
      {"ability energy fits",
       [](GameConfig& c) { c.abilities.ablities[0].energy = 11; },
       {"abilities/dinamit.json", "/energy", "base energy capacity"}},
      {"ability cool-down step below 100",
       [](GameConfig& c) {
         c.abilities.ablities[0]
             .abilityUpgrade->AbilityUpgradeDatas[2]
             .upgradeAbilitiesLevel[0]
             .upgradePercent = 120;
       },
       {"abilities/dinamit.json",
        "/abilityUpgrade/AbilityUpgradeDatas/2/upgradeAbilitiesLevel/0/upgradePercent",
        "below 100"}},
      {"ability upgrade lines present",
       [](GameConfig& c) { c.abilities.ablities[4].abilityUpgrade.reset(); },
       {"abilities/portal.json", "/abilityUpgrade", "upgrade lines"}},
      // Stores.
      {"four gold products",
       [](GameConfig& c) { c.markets.markets[1].goldProducts.resize(3); },
       {"markets/googleplay.json", "/goldProducts", "at least 4 products"}},
      {"four gem products",
       [](GameConfig& c) { c.markets.markets[0].gemProducts.resize(3); },
       {"markets/myket.json", "/gemProducts", "at least 4 products"}},
      {"products in their own list",
       [](GameConfig& c) { c.markets.markets[0].gemProducts[0].shopType = ShopType::Golds; },
       {"markets/myket.json", "/gemProducts/0/shopType", "shopType Gems"}},
      {"every reachable offer type",
       [](GameConfig& c) {
         // Removes every Return pack of the first store, so the rule fails however many the
         // shipped file lists. The error names the whole list, as there is no entry left to point
         // at.
         std::erase_if(c.markets.markets[0].OfferPacks, [](const OfferPackData& p) {
           return p.OfferPackType == OfferPackType::Return;
         });
       },
       {"markets/myket.json", "/OfferPacks", "offer pack(s) of type Return"}},
      {"two small packs",
       [](GameConfig& c) {
         // erase needs an iterator to a real element, so the shipped store must keep a Small pack
         // with NumberOfCollection 2. Removing that one pack leaves too few Small packs for the
         // rule of two.
         auto& packs = c.markets.markets[0].OfferPacks;
         packs.erase(std::find_if(packs.begin(), packs.end(), [](const OfferPackData& p) {
           return p.OfferPackType == OfferPackType::Small && p.NumberOfCollection == 2;
         }));
       },
       {"markets/myket.json", "/OfferPacks", "at least 2 offer pack(s) of type Small"}},
      {"first-collection big pack",
       [](GameConfig& c) {
         // Moves the Big packs to collection 2 instead of deleting them. Their number is
         // unchanged, so the case shows that the rule looks at NumberOfCollection and not just at
         // the presence of the type.
         for (auto& p : c.markets.markets[1].OfferPacks) {
           if (p.OfferPackType == OfferPackType::Big) p.NumberOfCollection = 2;
         }
       },
       {"markets/googleplay.json", "/OfferPacks", "type Big with NumberOfCollection 1"}},
      {"offers are shown for some hours",
       [](GameConfig& c) { c.markets.markets[0].OfferPacks[0].Duration = 0; },
       {"markets/myket.json", "/OfferPacks/0/Duration", "above 0"}},
      {"the active store",
       [](GameConfig& c) { c.markets.markets[0].marketId = "bazaar"; },
       {"markets.json", "/markets", "\"myket\""}},
      // Rewards and missions.
      {"seven daily rewards",
       [](GameConfig& c) { c.dailyRewards.DailyRewards.pop_back(); },
       {"dailyRewards.json", "/DailyRewards", "seven daily rewards"}},
      {"an ordinary day shows one currency",
       [](GameConfig& c) { c.dailyRewards.DailyRewards[2].RewardGold = 200; },
       {"dailyRewards.json", "/DailyRewards/2", "not both"}},
      {"the grand chest gives both currencies",
       [](GameConfig& c) { c.dailyRewards.DailyRewards[6].RewardGem = 0; },
       {"dailyRewards.json", "/DailyRewards/6", "gold and gems"}},
      {"uncountable missions",
       [](GameConfig& c) {
         // UpgradeTower is a real mission type, so the file would load, but the validator rejects
         // it as one that is never counted.
         c.missions.Missions[0].MissionItems[0].MissionType = MissionType::UpgradeTower;
       },
       {"missions.json", "/Missions/0/MissionItems/0/MissionType", "never counted"}},
      {"level mission targets a level",
       [](GameConfig& c) { c.missions.Missions[2].MissionItems[0].TargetValue = 13; },
       {"missions.json", "/Missions/2/MissionItems/0/TargetValue", "level number"}},
      {"tower mission targets a tower level",
       [](GameConfig& c) { c.missions.Missions[0].MissionItems[2].TargetValue = 4; },
       {"missions.json", "/Missions/0/MissionItems/2/TargetValue",
        "tower level number from 1 to 3"}},
      {"ability mission targets a step",
       [](GameConfig& c) { c.missions.Missions[0].MissionItems[3].TargetValue = 5; },
       {"missions.json", "/Missions/0/MissionItems/3/TargetValue", "step index from 0 to 4"}},
      {"ability mission names a line",
       [](GameConfig& c) {
         // FireRate is a valid name but not an upgrade line of the ability this mission is about.
         // The error therefore belongs to AbilityUpgrade, whereas the case before it breaks the
         // step index in TargetValue.
         c.missions.Missions[0].MissionItems[3].AbilityUpgrade = AbilityItemType::FireRate;
       },
       {"missions.json", "/Missions/0/MissionItems/3/AbilityUpgrade", "no upgrade line"}},
      {"slot mission targets a slot",
       [](GameConfig& c) { c.missions.Missions[0].MissionItems[4].TargetValue = 5; },
       {"missions.json", "/Missions/0/MissionItems/4/TargetValue", "slot count from 1 to 4"}},
      // Consumables, potions, hints.
      {"a consumable per kind",
       [](GameConfig& c) { c.consumableAbilities.Abilities.pop_back(); },
       {"consumableAbilities.json", "/Abilities", "no consumable of kind BoostMoney"}},
      {"consumable prices",
       [](GameConfig& c) { c.consumableAbilities.Abilities[1].Prices.clear(); },
       {"consumableAbilities.json", "/Abilities/1/Prices", "at least one potion price"}},
      {"shrink below 100",
       [](GameConfig& c) { c.consumableAbilities.Abilities[0].ShirinkPercent = 100; },
       {"consumableAbilities.json", "/Abilities/0/ShirinkPercent", "below 100"}},
      {"boost fire rate below 100",
       [](GameConfig& c) { c.consumableAbilities.Abilities[1].FireRatePercent = 100; },
       {"consumableAbilities.json", "/Abilities/1/FireRatePercent", "below 100"}},
      // Tutorials.
      {"a record per battle step",
       [](GameConfig& c) { c.tutorials.battleSteps.pop_back(); },
       {"tutorials.json", "/battleSteps", "each battle step 0 to 35"}},
      {"a record per home step",
       [](GameConfig& c) { c.tutorials.homeSteps.resize(20); },
       {"tutorials.json", "/homeSteps", "each home step 0 to 26"}},
      {"a zone the lesson's level has",
       [](GameConfig& c) {
         // The kind is set along with the index so that 40 is checked against tower zones,
         // whatever kind the shipped step has. The message names level "5", the level in which
         // this step's lesson takes place.
         c.tutorials.battleSteps[22].typeGameObjectObject = TypeTutorialGameObjectClick::TowerZone;
         c.tutorials.battleSteps[22].indexGameObject = 40;
       },
       {"tutorials.json", "/battleSteps/22/indexGameObject", "level \"5\" has"}},
      {"a road of level 0",
       [](GameConfig& c) { c.tutorials.battleSteps[18].indexGameObject = 99; },
       {"tutorials.json", "/battleSteps/18/indexGameObject", "level \"0\" has"}},
      {"roads only in level 0",
       [](GameConfig& c) {
         // Changes the kind and leaves the index alone. Step 28 is not taught in level "0", the
         // one level where a Road target is accepted, so the kind itself is the error.
         c.tutorials.battleSteps[28].typeGameObjectObject = TypeTutorialGameObjectClick::Road;
       },
       {"tutorials.json", "/battleSteps/28/typeGameObjectObject", "only level \"0\""}},
      {"potion offers",
       [](GameConfig& c) { c.pottionDate.PottionItems.clear(); },
       {"pottionDate.json", "/PottionItems", "at least one potion exchange offer"}},
      {"two hints per set",
       [](GameConfig& c) { c.guides.Guides[3].HintItems.resize(1); },
       {"guides.json", "/Guides/3/HintItems", "at least two hints"}},
      {"every hint of a set is shown",
       [](GameConfig& c) {
         // Borrows a valid hint from another set, so nothing but the number of hints is wrong.
         // With the case before it, which cuts a set to one hint, this pins the size of a set to
         // exactly two.
         c.guides.Guides[0].HintItems.push_back(c.guides.Guides[1].HintItems[0]);
       },
       {"guides.json", "/Guides/0/HintItems", "at most two hints"}},
      {"every guide topic has a page",
       [](GameConfig& c) {
         // The missing page has no index of its own, so the error is expected at the whole Guides
         // list.
         std::erase_if(c.guides.Guides,
                       [](const HintLoadingData& h) { return h.GuideType == GuideType::Skills; });
       },
       {"guides.json", "/Guides", "Skills topic needs a page"}},
      {"hints for every mode",
       [](GameConfig& c) {
         // Filters on ModeType where the case above filters on GuideType: the same list has to
         // satisfy both rules, one page for each topic and a hint set for each mode.
         std::erase_if(c.guides.Guides,
                       [](const HintLoadingData& h) { return h.ModeType == ModeType::Dungeon; });
       },
       {"guides.json", "/Guides", "hint set for the Dungeon mode"}},
      {"checkpoint hint",
       [](GameConfig& c) { c.guides.HintSaveLoad.HintItems.clear(); },
       {"guides.json", "/HintSaveLoad/HintItems", "at least two hints"}},
  };
  for (const BrokenRule& broken : cases) {
    SCOPED_TRACE(broken.rule);
    // A deep enough copy is essential here: a fault left in the shared configuration would reach
    // every later case and test.
    GameConfig config = Shipped().config;
    broken.breakIt(config);
    // The sources let the validator name the file a record was read from, for example
    // towers/archer.json with /levels/1/fireRate, instead of its place in the whole tree.
    const std::vector<ConfigError> errors = ValidateGameConfig(config, Shipped().sources);
    // Looks for the expected error among those returned, because one fault can break several
    // rules. Giving the cannon the Archer kind, for instance, also leaves its former kind without
    // a tower. File and path must be equal, the rule text only has to contain the expected words.
    const bool found = std::any_of(errors.begin(), errors.end(), [&](const ConfigError& e) {
      return e.file == broken.expected.file && e.path == broken.expected.path &&
             e.rule.find(broken.expected.rule) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected " << broken.expected.ToString() << "\ngot " << Describe(errors);
  }
}

// Without sources an error is located by its place in the whole configuration. The fire rate that
// the table above finds at /levels/1/fireRate in towers/archer.json is here
// /towers/0/levels/1/fireRate in towers.json.
TEST(ConfigValidator, LocatesErrorsInTheRootFilesWithoutSources) {
  GameConfig config = Shipped().config;
  config.towers.towers[0].levels[1].fireRate = -1;
  const std::vector<ConfigError> errors = ValidateGameConfig(config);
  // One fault must give one error here, so leaving out the sources adds no errors of its own.
  ASSERT_EQ(errors.size(), 1u) << Describe(errors);
  EXPECT_EQ(errors[0].file, "towers.json");
  EXPECT_EQ(errors[0].path, "/towers/0/levels/1/fireRate");
}

// Runs reading and rule checks together on the shipped folder, then pins facts about its content.
// Adding or removing a level, enemy, product or mission chest there means changing the counts here
// too.
TEST(LoadGameConfig, ShippedConfigurationPassesAndMakesAGame) {
  const GameConfigResult result = LoadGameConfig(kShipped);
  // Reading the optional below is valid only with a value in it, so the test stops here and prints
  // the errors if loading failed.
  ASSERT_TRUE(result.config.has_value()) << Describe(result.errors);
  const GameConfig& config = *result.config;

  ASSERT_EQ(config.towers.towers.size(), 4u);
  for (const TowerData& tower : config.towers.towers) {
    SCOPED_TRACE(tower.name);
    // Must be an assertion that stops the test, since the next lines index levels 0 and 1.
    ASSERT_GE(tower.levels.size(), 3u);
    EXPECT_EQ(tower.levels[0].towerPrice.price, 0) << "level 0 is free";
    EXPECT_GE(tower.levels[1].towerPrice.price, 1);
  }
  EXPECT_EQ(config.enemies.enemies.size(), 12u);
  EXPECT_EQ(config.abilities.ablities.size(), 5u);
  EXPECT_EQ(config.levels.tuorialLevel.nameLevel, "0");
  ASSERT_EQ(config.levels.Levels.size(), 12u);
  // Looks at the two ends of the list: the first level is in season 1 and the last in season 2.
  // Where the change falls is left open.
  EXPECT_EQ(config.levels.Levels.front().seasonLevel, 1);
  EXPECT_EQ(config.levels.Levels.back().seasonLevel, 2);
  EXPECT_EQ(config.levels.dungeons.size(), 2u);
  ASSERT_EQ(config.markets.markets.size(), 2u);
  // The order is pinned as well as the names, because the broken cases above reach the stores by
  // index.
  EXPECT_EQ(config.markets.markets[0].marketId, "myket");
  EXPECT_EQ(config.markets.markets[1].marketId, "googleplay");
  for (const MarketConfig& market : config.markets.markets) {
    // The shipped stores offer six products of each sort, more than the four the validator
    // demands.
    EXPECT_EQ(market.goldProducts.size(), 6u);
    EXPECT_EQ(market.gemProducts.size(), 6u);
  }
  EXPECT_EQ(config.missions.Missions.size(), 3u);
  // UpgradeTower is left out on purpose of this list, as the validator refuses missions of that
  // type.
  for (MissionType type :
       {MissionType::CompleteLevel, MissionType::KillEnemy, MissionType::UseTower,
        MissionType::UpgradeAbility, MissionType::FreeSlotAbility}) {
    // Collects over the chests together, so a type needs to appear in just one mission of one
    // chest.
    bool covered = false;
    for (const auto& chest : config.missions.Missions) {
      for (const auto& mission : chest.MissionItems)
        covered |= mission.MissionType == type;
    }
    EXPECT_TRUE(covered) << "mission type " << static_cast<int>(type);
  }
  EXPECT_EQ(config.consumableAbilities.Abilities.size(), 3u);
  EXPECT_EQ(config.pottionDate.PottionItems.size(), 3u);

  // Every enemy kind shows up in some wave, so every kind is met in play.
  for (const EnemyData& enemy : config.enemies.enemies) {
    // Searches the waves of the normal levels alone. An enemy that appears only in a dungeon or in
    // the tutorial level counts as not met and fails the test.
    bool met = false;
    for (const LevelData& level : config.levels.Levels) {
      for (const WaveData& wave : level.waves) {
        for (const auto& group : wave.EnemiesWave)
          met |= group.enemyType == enemy.enemyType;
      }
    }
    EXPECT_TRUE(met) << enemy.name;
  }
}

// A folder that does not exist gives read errors, and the result must then hold errors and no
// configuration.
TEST(LoadGameConfig, StopsAtReadErrorsBeforeCheckingRules) {
  const GameConfigResult result =
      LoadGameConfig(fs::path(GATEHOLD_SOURCE_DIR) / "tests/data/no_such_config");
  EXPECT_FALSE(result.config.has_value());
  // Stops the test on an empty list, because the next line reads its first entry.
  ASSERT_FALSE(result.errors.empty());
  EXPECT_EQ(result.errors[0].rule, "file not found");
  // An error about a whole file has an empty path, which the formatted text shows as a single
  // slash.
  EXPECT_NE(FormatConfigErrors(result.errors).find("towers.json at /: file not found"),
            std::string::npos);
}

}  // namespace
}  // namespace game
