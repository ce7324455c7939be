/*
 * Loads a small configuration folder and checks the values read, the equality of a written and
 * reloaded copy, and the errors that damaged files give. Damage is done in a temporary copy, so
 * the fixture in the source tree stays as it is for the other tests. A test builds the copy, edits
 * files in it and only then loads it, because the loader takes its input from disk.
 */
#include "game/data/config/config_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/config/config_writer.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(GATEHOLD_SOURCE_DIR) / "tests/data/config_small";

// A scratch copy of a configuration folder, removed at the end of the test.
class ScratchFolder {
 public:
  // An empty source skips the copy and leaves an empty folder, which the round trip needs as a
  // target for the writer.
  explicit ScratchFolder(const fs::path& source) {
    // mkdtemp: a folder of its own even when another checkout runs the same test at once.
    std::string pattern = (fs::temp_directory_path() / "gatehold_config_XXXXXX").string();
    // mkdtemp overwrites the six X characters in the buffer with the name it made, so path_ may be
    // taken from pattern only after the call succeeds.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (!source.empty()) fs::copy(source, path_, fs::copy_options::recursive);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

  // Parses the file, sets one value and writes the whole document back. The non-const operator[]
  // creates a missing object key, which lets a case add a key the fixture lacks, such as
  // pathNumbr.
  void Patch(const std::string& file, const std::string& pointer, const nlohmann::json& value) {
    nlohmann::json json = Read(file);
    json[nlohmann::json::json_pointer(pointer)] = value;
    WriteText(file, json.dump());
  }
  void Remove(const std::string& file, const std::string& pointer) {
    nlohmann::json json = Read(file);
    json.at(nlohmann::json::json_pointer(pointer)).clear();
    WriteText(file, json.dump());
  }
  void WriteText(const std::string& file, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a loader opens the file.
    std::ofstream(path_ / file, std::ios::trunc) << text;
  }

 private:
  // parse throws on malformed text, so a file can be patched only while it still holds valid JSON.
  nlohmann::json Read(const std::string& file) {
    std::ifstream in(path_ / file);
    return nlohmann::json::parse(in);
  }
  fs::path path_;
};

TEST(ConfigLoader, ReadsEveryKindOfField) {
  const ConfigLoadResult loaded = LoadConfigFolder(kFixture);
  ASSERT_TRUE(loaded.errors.empty()) << FormatConfigErrors(loaded.errors);
  const GameConfig& config = loaded.config;

  ASSERT_EQ(config.towers.towers.size(), 1u);
  const TowerData& archer = config.towers.towers[0];
  EXPECT_EQ(archer.towerType, TowerType::Archer);
  EXPECT_EQ(archer.sprite, "towers/archer_1");
  ASSERT_EQ(archer.levels.size(), 2u);
  EXPECT_FLOAT_EQ(archer.levels[1].damage, 20.5f);
  EXPECT_EQ(archer.levels[1].towerPrice.typeCurrency, TypeCurrency::Gem);
  EXPECT_EQ(archer.levels[1].countAttack, 0) << "a missing key keeps the default";
  ASSERT_TRUE(archer.TowerUpgradeData.has_value());
  // The two nested lists share one name: the outer entry is an upgrade line of the first tower
  // level, the inner one a step of that line.
  const UpgradeTowerData& damage =
      archer.TowerUpgradeData->UpgradeTowerLevels[0].upgradeTowerDatas[0];
  EXPECT_EQ(damage.typeUpgrade, TypeUpgrade::Damage);
  EXPECT_FLOAT_EQ(damage.upgradeTowerDatas[0].upgradePercent, 10.0f);
  EXPECT_EQ(damage.upgradeTowerDatas[0].requiredLevel, 1);

  // Levels by file id, the tutorial level in place, the dungeon with its base fields.
  ASSERT_EQ(config.levels.Levels.size(), 1u);
  const LevelData& one = config.levels.Levels[0];
  EXPECT_EQ(one.nameLevel, "1");
  EXPECT_EQ(one.abilityReward, AbilityType::Dinamit);
  EXPECT_EQ(one.map.mapItems[0].itemType, MapItemType::TowerZone);
  EXPECT_EQ(one.map.mapItems[0].rotation, (Quaternion{0, 0, 0.7071f, 0.7071f}));
  EXPECT_EQ(one.map.backgroundScale, (Vector3{1.5f, 1.5f, 1.0f}));
  EXPECT_EQ(one.map.PathsList[0].pathPoints[2], (Vector2{4, 3}));
  // The path has points, yet its distances to the end stay empty after loading.
  EXPECT_TRUE(one.map.PathsList[0].DistanceFromPointToEnd.empty());
  EXPECT_FLOAT_EQ(one.waves[0].EnemiesWave[0].interval, 1.25f);
  // The tutorial level has a member of its own and is not counted in Levels, which holds one entry
  // above.
  EXPECT_EQ(config.levels.tuorialLevel.nameLevel, "0");
  ASSERT_EQ(config.levels.dungeons.size(), 1u);
  EXPECT_EQ(config.levels.dungeons[0].nameLevel, "13");
  EXPECT_EQ(config.levels.dungeons[0].health, 5);
  EXPECT_EQ(config.levels.dungeons[0].reFillPrice[0].price, 300);
  EXPECT_EQ(config.levels.revivePrices[0].TypeCurrency, TypeCurrency::Gem);

  EXPECT_FALSE(config.abilities.ablities.empty());
  EXPECT_EQ(config.abilities.ablities[0].abilityUpgrade->AbilityUpgradeDatas[0].abilityTypeUpgrade,
            AbilityItemType::Damage);
  EXPECT_EQ(config.markets.markets[0].OfferPacks[0].OfferPackType, OfferPackType::Starter);
  EXPECT_EQ(config.missions.Missions[0].MissionItems[1].AbilityUpgrade, AbilityItemType::Damage);
  EXPECT_EQ(config.consumableAbilities.Abilities[0].Prices, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(config.guides.Guides[0].ModeType, ModeType::Dungeon);
  const TutorialData& step = config.tutorials.battleSteps[0];
  EXPECT_EQ(step.typeGameObjectObject, TypeTutorialGameObjectClick::TowerZone);
  EXPECT_EQ(step.vuzuvPos, VuzuvPosition::Right);
  EXPECT_EQ(step.HandPosition, HandPosition::Top);
  EXPECT_TRUE(step.linkNext);
  EXPECT_EQ(config.maximumUgradeTurret, 5);
  EXPECT_EQ(config.goldSprite, "icons/gold");
}

// Compares configurations rather than file text, so the writer is free to lay out its JSON
// differently from the fixture.
TEST(ConfigLoader, RoundTripsThroughTheWriter) {
  const ConfigLoadResult loaded = LoadConfigFolder(kFixture);
  ASSERT_TRUE(loaded.errors.empty()) << FormatConfigErrors(loaded.errors);
  // Starting from an empty folder proves that what is reloaded came from the writer and not from
  // copied fixture files.
  ScratchFolder scratch({});
  ASSERT_TRUE(WriteConfigFolder(loaded.config, scratch.path()));
  const ConfigLoadResult reloaded = LoadConfigFolder(scratch.path());
  ASSERT_TRUE(reloaded.errors.empty()) << FormatConfigErrors(reloaded.errors);
  EXPECT_EQ(reloaded.config, loaded.config);
}

// One edit to a fixture file together with the one error it must produce.
struct BrokenFile {
  const char* what;
  const char* file;
  const char* pointer;
  nlohmann::json value;  // written at pointer; a discarded value writes `text` as the whole file
  ConfigError expected;  // rule is matched as a substring
};

TEST(ConfigLoader, NamesTheFileAndPathOfEachReadError) {
  // Values sit close to the limit they break where there is one: 4294967296 is 2^32, one more than
  // 32 bits can hold, and the long list has 10001 entries against a bound of 10000. The braced
  // pair in the last case becomes a JSON object, since its first element is a string key.
  const BrokenFile cases[] = {
      {"wrong type",
       "towers/archer.json",
       "/levels/0/damage",
       "twelve",
       {"towers/archer.json", "/levels/0/damage", "expected a number, found a string"}},
      {"fraction for an integer",
       "enemies.json",
       "/enemies/0/reward",
       8.5,
       {"enemies.json", "/enemies/0/reward", "expected an integer"}},
      {"integer too large",
       "enemies.json",
       "/enemies/0/damage",
       4294967296LL,
       {"enemies.json", "/enemies/0/damage", "out of the 32-bit range"}},
      {"unknown key",
       "levels/1.json",
       "/waves/0/EnemiesWave/0/pathNumbr",
       1,
       {"levels/1.json", "/waves/0/EnemiesWave/0/pathNumbr", "unknown key"}},
      {"unknown enumeration name",
       "missions.json",
       "/Missions/0/MissionItems/0/Enemy",
       "Goblin",
       {"missions.json", "/Missions/0/MissionItems/0/Enemy",
        "\"Goblin\" is not a EnemyType value"}},
      {"enumeration as a number",
       "levels/1.json",
       "/abilityReward",
       1,
       {"levels/1.json", "/abilityReward", "expected a name of a value, found an integer"}},
      {"point of the wrong size",
       "levels/1.json",
       "/map/PathsList/0/pathPoints/1",
       {4, 0, 0},
       {"levels/1.json", "/map/PathsList/0/pathPoints/1", "expected an array of 2 numbers"}},
      {"missing referenced file",
       "levels.json",
       "/Levels/0",
       "99",
       {"levels.json", "/Levels/0", "refers to levels/99.json, which does not exist"}},
      {"id that leaves the folder",
       "towers.json",
       "/towers/0",
       "../levels/1",
       {"towers.json", "/towers/0", "is not a file id"}},
      {"list beyond the bound",
       "consumableAbilities.json",
       "/Abilities/0/Prices",
       std::vector<int>(10'001, 1),
       {"consumableAbilities.json", "/Abilities/0/Prices",
        "at most 10000 entries, this one 10001"}},
      {"record where a list belongs",
       "dailyRewards.json",
       "/DailyRewards",
       {{"DayNumber", 1}},
       {"dailyRewards.json", "/DailyRewards", "expected an array, found an object"}},
  };
  for (const BrokenFile& broken : cases) {
    SCOPED_TRACE(broken.what);
    // A new copy for each case keeps an earlier edit from adding its error to later ones.
    ScratchFolder scratch(kFixture);
    scratch.Patch(broken.file, broken.pointer, broken.value);
    const ConfigLoadResult loaded = LoadConfigFolder(scratch.path());
    // Exactly one error is wanted, so a bad value must not set off follow-on errors elsewhere. The
    // assertion also guards the index below.
    ASSERT_EQ(loaded.errors.size(), 1u) << FormatConfigErrors(loaded.errors);
    const ConfigError& error = loaded.errors[0];
    EXPECT_EQ(error.file, broken.expected.file);
    EXPECT_EQ(error.path, broken.expected.path);
    // File and path must match exactly, but the rule only has to contain the expected words, which
    // leaves the rest of the message free to change.
    EXPECT_NE(error.rule.find(broken.expected.rule), std::string::npos) << error.rule;
  }
}

TEST(ConfigLoader, ReportsUnreadableFilesAndKeepsReadingTheRest) {
  ScratchFolder scratch(kFixture);
  // The text stops inside an open array, so the parse fails as a whole and the error carries an
  // empty path.
  scratch.WriteText("enemies.json", "{ \"enemies\": [ ");
  fs::remove(scratch.path() / "pottionDate.json");
  scratch.Patch("towers/archer.json", "/coin", "seventy");
  const ConfigLoadResult loaded = LoadConfigFolder(scratch.path());
  // The vectors are compared in order. The tower error comes first although that file is damaged
  // last, so the order follows the loader and not the edits.
  const std::vector<ConfigError> expected = {
      {"towers/archer.json", "/coin", "expected an integer, found a string"},
      {"enemies.json", "", "not valid JSON"},
      {"pottionDate.json", "", "file not found"},
  };
  EXPECT_EQ(loaded.errors, expected) << FormatConfigErrors(loaded.errors);
  // The bad coin value costs that field alone; both levels in the same file are still loaded.
  EXPECT_EQ(loaded.config.towers.towers[0].levels.size(), 2u) << "the rest of the file is read";
}

}  // namespace
}  // namespace game
