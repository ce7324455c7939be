/*
 * Exercises loading, repair, migration, backup and failure handling of the player, checkpoint and
 * dungeon files over an in-memory storage. Tests plant file contents directly in the storage, run
 * a SaveSystem over it, then check both the record returned and the files left behind. Most tests
 * build a new SaveSystem for each step, so that only the storage carries state between them, as
 * between two runs of the game. Loading is not a pure read: it can create, repair, encrypt, back
 * up or move files, so the order of loads and saves in a test matters.
 */
#include "game/data/save/save_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/config/game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_crypto.h"
#include "platform/storage/fake_storage.h"

namespace game {
namespace {

// Two towers whose level 0 is free and level 1 costs 500, two abilities, two mission chests.
GameConfig SmallConfig() {
  GameConfig config;
  for (const TowerType kind : {TowerType::Archer, TowerType::Cannon}) {
    TowerData tower;
    tower.towerType = kind;
    // The price of level 0 is left at its default, which counts as free; only level 1 gets a
    // price.
    tower.levels.resize(2);
    tower.levels[1].towerPrice.price = 500;
    config.towers.towers.push_back(tower);
  }
  for (const AbilityType kind : {AbilityType::Dinamit, AbilityType::Fire}) {
    AbilityData ability;
    ability.abilityType = kind;
    config.abilities.ablities.push_back(ability);
  }
  config.missions.Missions.resize(2);
  return config;
}

// Gives the text a save file holds, so tests can plant records without going through SaveSystem
// and its repairs.
std::string Encrypted(const SaveJson& json) {
  return SaveCrypto::Encrypt(ToSaveText(json));
}

// Decodes a file straight from the storage, without the repairs and backups a load would do. Gives
// nothing when the file is absent, does not decrypt or does not parse; field errors inside a
// parsed record are not reported here.
template <class Record>
std::optional<Record> ReadEncrypted(platform::FakeStorage& storage, std::string_view name) {
  const auto it = storage.files().find(name);
  if (it == storage.files().end()) return std::nullopt;
  const auto plain = SaveCrypto::Decrypt(it->second);
  if (!plain) return std::nullopt;
  const auto json = ParseSaveText(*plain);
  if (!json) return std::nullopt;
  return json->get<Record>();
}

// An absent file and an empty one give the same result, so use Exists where the difference
// matters.
std::string FileOrEmpty(platform::FakeStorage& storage, std::string_view name) {
  const auto it = storage.files().find(name);
  return it == storage.files().end() ? std::string() : it->second;
}

TEST(SaveSystem, BuildsANewPlayerFromConfiguration) {
  platform::FakeStorage storage;
  SaveSystem saves(storage);
  const UserData user = saves.LoadData(SmallConfig());

  // Two towers, two levels, five upgrade types. An entry's index is tower * 10 + level * 5 + type:
  // index 5 is Archer level 1 Damage, index 10 is Cannon level 0 Damage.
  ASSERT_EQ(user.UpgradeDatas.size(), 2u * 2u * 5u);
  EXPECT_EQ(user.UpgradeDatas[0], UpgradeData(TowerType::Archer, TypeUpgrade::Damage, 0, 0, 0));
  EXPECT_EQ(user.UpgradeDatas[4], UpgradeData(TowerType::Archer, TypeUpgrade::Duration, 0, 0, 0));
  EXPECT_EQ(user.UpgradeDatas[5], UpgradeData(TowerType::Archer, TypeUpgrade::Damage, 1, 0, 0));
  EXPECT_EQ(user.UpgradeDatas[10], UpgradeData(TowerType::Cannon, TypeUpgrade::Damage, 0, 0, 0));
  // Only the free level 0 of each tower is owned from the start; level 1 costs 500.
  EXPECT_EQ(user.PurchasedTowers,
            (std::vector<PurchasedTower>{{TowerType::Archer, 0}, {TowerType::Cannon, 0}}));
  // Seven items for each of the two abilities, so index 13 = 1 * 7 + 6 is the last item of the
  // second one.
  ASSERT_EQ(user.UpgradeAbilityDatas.size(), 2u * 7u);
  EXPECT_EQ(user.UpgradeAbilityDatas[0],
            UpgradeAbilityData(AbilityType::Dinamit, AbilityItemType::None, 0, 0));
  EXPECT_EQ(user.UpgradeAbilityDatas[13],
            UpgradeAbilityData(AbilityType::Fire, AbilityItemType::FireRate, 0, 0));
  ASSERT_EQ(user.KillEnemies.size(), 12u);
  EXPECT_EQ(user.KillEnemies.front(), (KillEnemy{EnemyType::Orc, 0}));
  EXPECT_EQ(user.KillEnemies.back(), (KillEnemy{EnemyType::Mamut, 0}));
  EXPECT_EQ(user.ClaimMissionReward, (std::vector<bool>{false, false}));
  EXPECT_EQ(user.energyProductionLevelIndex, -1);
  EXPECT_EQ(user.energyCapacityLevelIndex, -1);
  EXPECT_FLOAT_EQ(user.soundMusic, 0.6f);
  EXPECT_FLOAT_EQ(user.soundEffect, 0.5f);
  // A balance is not stored but is the difference of what was collected and what was consumed. The
  // counters themselves need not be zero for a new player.
  EXPECT_EQ(user.CoinCollect - user.CoinConsume, 0);
  EXPECT_EQ(user.GemCollect - user.GemConsume, 0);
  EXPECT_EQ(user.PotionCollect - user.PotionConsume, 20);
  EXPECT_TRUE(user.starLevels.empty());
  EXPECT_TRUE(user.Language.empty());

  // One write in all: the new player is saved at once, and there was no earlier file to back up.
  EXPECT_EQ(storage.replaceCount(), 1);
  EXPECT_EQ(ReadEncrypted<UserData>(storage, SaveSystem::kSavePath), user);
}

TEST(SaveSystem, ReadsBackWhatItWrote) {
  platform::FakeStorage storage;
  UserData user = SaveSystem(storage).LoadData(SmallConfig());
  // 2^53 + 1, the first whole number a double cannot hold, so the counter must stay an integer all
  // the way through the file.
  user.CoinCollect = 9'007'199'254'740'993;
  user.starLevels = {3, 2};
  ASSERT_TRUE(SaveSystem(storage).SaveData(user));
  EXPECT_EQ(SaveSystem(storage).LoadData(SmallConfig()), user);
}

TEST(SaveSystem, MigratesTheLegacyFile) {
  platform::FakeStorage storage;
  // The legacy file is plain JSON with balances instead of counters; migration must produce
  // counters whose differences equal them.
  storage.files()["userData.json"] = R"({"Coin": 500, "Gem": 30, "Potion": 7})";
  const UserData user = SaveSystem(storage).LoadData(SmallConfig());
  EXPECT_EQ(user.CoinCollect - user.CoinConsume, 500);
  EXPECT_EQ(user.GemCollect - user.GemConsume, 30);
  EXPECT_EQ(user.PotionCollect - user.PotionConsume, 7);
  EXPECT_FALSE(storage.Exists(SaveSystem::kOldSavePath));
  EXPECT_EQ(user.KillEnemies.size(), 12u);  // the migrated record is repaired at once
  EXPECT_EQ(ReadEncrypted<UserData>(storage, SaveSystem::kSavePath), user);
}

TEST(SaveSystem, MigrationWritesTheLegacyCountersUntilTheNextSave) {
  platform::FakeStorage storage;
  storage.files()["userData.json"] = R"({"Coin": 5, "Gem": 3, "Potion": 1})";
  // Migrates without LoadData, which would repair the record and write it again in the current
  // form. The file is therefore seen here while it still holds the old keys beside the new ones.
  SaveSystem(storage).MigrationUserData();
  const auto migrated = ReadEncrypted<OldUserData>(storage, SaveSystem::kSavePath);
  ASSERT_TRUE(migrated);
  EXPECT_EQ(migrated->Coin, 5);
  // The old balance is added to a starting count of 100: 5 + 100 = 105.
  EXPECT_EQ(migrated->CoinCollect, 105);
  EXPECT_EQ(migrated->PotionConsume, 30);
}

TEST(SaveSystem, KeepsALegacyFileBesideAPlayerFileAsideInsteadOfMigratingAgain) {
  platform::FakeStorage storage;
  UserData progress = SaveSystem(storage).LoadData(SmallConfig());
  progress.GemCollect = 777;
  ASSERT_TRUE(SaveSystem(storage).SaveData(progress));
  // Its 500 coins must not reach the player: once a player file exists, that file's progress wins,
  // and migrating again would overwrite it.
  const std::string legacy = R"({"Coin": 500})";
  storage.files()["userData.json"] = legacy;

  EXPECT_EQ(SaveSystem(storage).LoadData(SmallConfig()).GemCollect, 777);
  EXPECT_FALSE(storage.Exists(SaveSystem::kOldSavePath));
  EXPECT_EQ(FileOrEmpty(storage, "userData.json.damaged-1"), legacy);
}

TEST(SaveSystem, RepairsAMissingKillListAndResetsTheChests) {
  platform::FakeStorage storage;
  UserData user = CreateNewPlayer(SmallConfig());
  user.GemCollect = 44;
  // An entirely empty kill list is treated differently from a short one: the list is rebuilt and
  // the mission chests are reset with it. The claimed first chest below must come back unclaimed.
  user.KillEnemies.clear();
  user.ClaimMissionReward = {true, false};
  storage.files()["userData2.json"] = Encrypted(user);

  const UserData loaded = SaveSystem(storage).LoadData(SmallConfig());
  UserData expected = CreateNewPlayer(SmallConfig());
  expected.GemCollect = 44;
  EXPECT_EQ(loaded, expected);  // twelve zero counters, both chests claimable, nothing else
  EXPECT_EQ(ReadEncrypted<UserData>(storage, SaveSystem::kSavePath), loaded);
}

TEST(SaveSystem, AddsRecordsForContentAddedAfterThePlayerWasCreated) {
  platform::FakeStorage storage;
  UserData user = CreateNewPlayer(SmallConfig());
  // Gives existing entries values other than the defaults, so that rebuilding the lists instead of
  // extending them would be noticed.
  user.UpgradeDatas[0].upgradeLevel = 3;
  user.UpgradeDatas[0].percent = 15;
  // These claims must survive. The kill list is only one entry short here, not empty, so the
  // chests are not reset.
  user.ClaimMissionReward = {true, true};
  user.KillEnemies.pop_back();  // a player from before the last enemy kind
  user.KillEnemies[0].count = 9;
  storage.files()["userData2.json"] = Encrypted(user);

  GameConfig grown = SmallConfig();
  // A default level has no price, so it is both new and free: it brings five upgrade entries and
  // is owned at once.
  grown.towers.towers[0].levels.emplace_back();           // a free third Archer level
  // Ownership is granted only for levels that are new to the player, so this price change must not
  // add Cannon level 1 to the purchased towers.
  grown.towers.towers[1].levels[1].towerPrice.price = 0;  // now free, but not new
  AbilityData balloon;
  balloon.abilityType = AbilityType::Ballon;
  grown.abilities.ablities.push_back(balloon);
  grown.missions.Missions.emplace_back();

  const UserData loaded = SaveSystem(storage).LoadData(grown);
  // Existing entries unchanged, in place.
  EXPECT_TRUE(
      std::equal(user.UpgradeDatas.begin(), user.UpgradeDatas.end(), loaded.UpgradeDatas.begin()));
  // Five new entries, one per upgrade type of Archer level 2. They go at the end of the list, not
  // beside the other Archer entries, so the tower * 10 + level * 5 index holds only for a fresh
  // player.
  EXPECT_EQ(loaded.UpgradeDatas.size(), user.UpgradeDatas.size() + 5);
  EXPECT_EQ(loaded.UpgradeDatas.back(),
            UpgradeData(TowerType::Archer, TypeUpgrade::Duration, 2, 0, 0));
  // Archer level 2 is appended after the Cannon for the same reason.
  EXPECT_EQ(loaded.PurchasedTowers,
            (std::vector<PurchasedTower>{
                {TowerType::Archer, 0}, {TowerType::Cannon, 0}, {TowerType::Archer, 2}}));
  EXPECT_EQ(loaded.UpgradeAbilityDatas.size(), user.UpgradeAbilityDatas.size() + 7);
  EXPECT_EQ(loaded.KillEnemies.size(), 12u);
  EXPECT_EQ(loaded.KillEnemies[0].count, 9);
  EXPECT_EQ(loaded.KillEnemies.back(), (KillEnemy{EnemyType::Mamut, 0}));
  // The new mission gets an unclaimed entry at the end, and the two old claims stay.
  EXPECT_EQ(loaded.ClaimMissionReward, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(ReadEncrypted<UserData>(storage, SaveSystem::kSavePath), loaded);
}

TEST(SaveSystem, ACompletePlayerFileLoadsWithoutAWrite) {
  platform::FakeStorage storage;
  const UserData user = SaveSystem(storage).LoadData(SmallConfig());
  const int writesBefore = storage.replaceCount();
  EXPECT_EQ(SaveSystem(storage).LoadData(SmallConfig()), user);
  // Only the session's backup is written.
  EXPECT_EQ(storage.replaceCount(), writesBefore + 1);
  // The backup is a byte-for-byte copy of the player file.
  EXPECT_EQ(FileOrEmpty(storage, SaveSystem::kSaveBackupPath),
            FileOrEmpty(storage, SaveSystem::kSavePath));
}

TEST(SaveSystem, RestoresAMissingPlayerFileFromItsBackup) {
  platform::FakeStorage storage;
  UserData user = SaveSystem(storage).LoadData(SmallConfig());
  user.GemCollect = 55;
  ASSERT_TRUE(SaveSystem(storage).SaveData(user));
  // SaveData writes only the player file. Without this load the backup would not hold the 55 gems,
  // and the test would have nothing to restore.
  SaveSystem(storage).LoadData(SmallConfig());  // refreshes the backup
  storage.files().erase(std::string(SaveSystem::kSavePath));

  EXPECT_EQ(SaveSystem(storage).LoadData(SmallConfig()).GemCollect, 55);
  // The restored progress is also written back as the player file, so the next start doesn't need
  // the backup.
  EXPECT_EQ(ReadEncrypted<UserData>(storage, SaveSystem::kSavePath)->GemCollect, 55);
}

// --- damaged files ---------------------------------------------------------------------------

struct Damage {
  const char* name;
  // Takes the text of a good file and returns what to plant in its place; several damages ignore
  // the input.
  std::function<std::string(const std::string& goodFile)> make;
};

// The damages fail at different stages: some do not decrypt, some decrypt to text that is not
// JSON, one is valid JSON but an array where an object is needed, and one is unencrypted. The
// length 13 of the garbage takes in the string's terminating zero byte.
const Damage kDamages[] = {
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"truncated at a block", [](const std::string& good) { return good.substr(0, 24); }},
    {"garbage", [](const std::string&) { return std::string("\x01\xff garbage \x7f", 13); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"wrong key",
     [](const std::string&) {
       // The content is valid, so only the phrases make this file unreadable.
       return detail::EncryptWithPhrases(R"({"CoinCollect": 5})", "some other key", "iv");
     }},
    {"encrypted non-JSON", [](const std::string&) { return SaveCrypto::Encrypt("not json {"); }},
    {"encrypted JSON array", [](const std::string&) { return SaveCrypto::Encrypt("[1, 2]"); }},
    {"plain non-JSON", [](const std::string&) { return std::string("{\"CoinCollect\": "); }},
};

// Each damage runs through four situations, each with a storage of its own so that names of moved
// files start again at 1.
TEST(SaveSystem, DamagedFilesAreKeptAsideAndNeverCrashOrSpreadLoss) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);

    // Player file with a good backup: the backup's progress comes back.
    {
      platform::FakeStorage storage;
      UserData user = SaveSystem(storage).LoadData(SmallConfig());
      user.GemCollect = 321;
      ASSERT_TRUE(SaveSystem(storage).SaveData(user));
      SaveSystem(storage).LoadData(SmallConfig());  // the backup now holds 321 gems
      const std::string bad = damage.make(FileOrEmpty(storage, SaveSystem::kSavePath));
      storage.files()[std::string(SaveSystem::kSavePath)] = bad;

      // Compares the whole record, so nothing but the backup's progress may come back.
      EXPECT_EQ(SaveSystem(storage).LoadData(SmallConfig()), user);
      EXPECT_EQ(FileOrEmpty(storage, "userData2.json.damaged-1"), bad);
      EXPECT_EQ(ReadEncrypted<UserData>(storage, SaveSystem::kSavePath), user);
    }
    // Player file without a backup: a new player, the damaged file kept.
    {
      platform::FakeStorage storage;
      const std::string good = Encrypted(CreateNewPlayer(SmallConfig()));
      const std::string bad = damage.make(good);
      storage.files()[std::string(SaveSystem::kSavePath)] = bad;

      // With no backup to fall back on, the load must end in a new player rather than fail.
      EXPECT_EQ(SaveSystem(storage).LoadData(SmallConfig()), CreateNewPlayer(SmallConfig()));
      EXPECT_EQ(FileOrEmpty(storage, "userData2.json.damaged-1"), bad);
      EXPECT_TRUE(ReadEncrypted<UserData>(storage, SaveSystem::kSavePath));
    }
    // Checkpoint: reads as none and is moved aside.
    {
      platform::FakeStorage storage;
      SaveGameData checkpoint;
      checkpoint.levelName = "4";
      const std::string bad = damage.make(Encrypted(checkpoint));
      storage.files()[std::string(SaveSystem::kSaveGamePath)] = bad;

      // The damaged file is moved by the read itself, so the name is free for the next checkpoint.
      EXPECT_FALSE(SaveSystem(storage).loadGameData());
      EXPECT_FALSE(storage.Exists(SaveSystem::kSaveGamePath));
      EXPECT_EQ(FileOrEmpty(storage, "saveGame.json.damaged-1"), bad);
    }
    // Dungeon file: reads as empty, and the next write leaves the damaged copy alone.
    {
      platform::FakeStorage storage;
      SaveDungeonData dungeons;
      dungeons.SaveDungeonsData.push_back({.NameDungeon = "101", .Skull = 12});
      const std::string bad = damage.make(Encrypted(dungeons));
      storage.files()[std::string(SaveSystem::kSaveDungeonPath)] = bad;

      SaveSystem saves(storage);
      // This read moves the damaged file aside. The write that follows then creates a new file
      // instead of destroying the only copy.
      EXPECT_EQ(saves.LoadDungeonData(), SaveDungeonData{});
      ASSERT_TRUE(saves.SaveDungeoData(dungeons));
      EXPECT_EQ(FileOrEmpty(storage, "Dungeon.json.damaged-1"), bad);
      EXPECT_EQ(ReadEncrypted<SaveDungeonData>(storage, SaveSystem::kSaveDungeonPath), dungeons);
    }
  }
}

// --- the player file against its backup ---------------------------------------------------

// What the player file holds at start-up, and which record must come of it when the backup is
// good (the progress of `Backup()`) or absent.
enum class Expect { Player, BackupOrNew, PlayerWithDefaults };

// A player told apart by the gem count: in the table below 900 marks the player file and 321 the
// backup, so the loaded count shows which one was used.
UserData Progress(std::int64_t gems) {
  UserData user = CreateNewPlayer(SmallConfig());
  user.GemCollect = gems;
  user.starLevels = {3, 2};
  return user;
}

struct PlayerFileCase {
  const char* name;
  // A function rather than a string, so each file is built when the test runs and not during
  // static initialisation.
  std::function<std::string()> file;
  Expect expect;
  bool becomesBackup = false;  // a player file that loads is refreshed as the backup
};

// A file can decrypt and parse and still not count as a player: an object with none of the
// record's keys is rejected like a damaged one. Wrong-typed fields or missing keys alone do not
// reject a file.
const PlayerFileCase kPlayerFiles[] = {
    {"good", [] { return Encrypted(Progress(900)); }, Expect::Player, true},
    {"empty object", [] { return SaveCrypto::Encrypt("{}"); }, Expect::BackupOrNew},
    {"foreign keys only",
     [] { return SaveCrypto::Encrypt(R"({"levelName": "3", "waveIndex": 2, "health": 9})"); },
     Expect::BackupOrNew},
    {"field errors",
     [] {
       // One bad field and one bad list element: only these fall back to defaults, and the 900
       // gems and the first star count are kept.
       SaveJson json = Progress(900);
       json["CoinCollect"] = "lots";
       json["starLevels"] = SaveJson::array({3, "two"});
       return Encrypted(json);
     },
     Expect::PlayerWithDefaults},
    {"older file with missing keys",
     [] {
       // Absent keys are normal for an older file and not an error, so this one still counts as
       // whole and refreshes the backup. The wrong-typed fields of the case above prevent that.
       SaveJson json = Progress(900);
       for (const char* key : {"guideSuggestUpgrade", "useSaveLoad", "countWin", "Language"})
         json.erase(key);
       return Encrypted(json);
     },
     Expect::Player, true},
    {"not decryptable", [] { return std::string("not a save file"); }, Expect::BackupOrNew},
};

enum class BackupState { Good, Missing, Damaged };

// Runs the six player files against three backup states, 18 combinations, each with a storage of
// its own.
TEST(SaveSystem, APlayerFileNeverReplacesTheProgressOfAGoodBackup) {
  const UserData backup = Progress(321);
  UserData withDefaults = Progress(900);
  // The expected result of the field-errors case: the unreadable counter takes the record's own
  // default, and the star list {3, "two"} becomes {3, 0}, keeping its length and so the level each
  // entry belongs to.
  withDefaults.CoinCollect = UserData{}.CoinCollect;
  withDefaults.starLevels = {3, 0};

  for (const PlayerFileCase& player : kPlayerFiles) {
    for (const BackupState state :
         {BackupState::Good, BackupState::Missing, BackupState::Damaged}) {
      SCOPED_TRACE(::testing::Message() << player.name << ", backup " << static_cast<int>(state));
      platform::FakeStorage storage;
      const std::string playerFile = player.file();
      storage.files()[std::string(SaveSystem::kSavePath)] = playerFile;
      // For a missing backup this text is built but not planted.
      const std::string backupFile =
          state == BackupState::Good ? Encrypted(backup) : std::string("damaged backup");
      if (state != BackupState::Missing) {
        storage.files()[std::string(SaveSystem::kSaveBackupPath)] = backupFile;
      }

      const UserData loaded = SaveSystem(storage).LoadData(SmallConfig());

      switch (player.expect) {
        // Checks three fields rather than the whole record, because the older file lacks some keys
        // and "good" shares this branch.
        case Expect::Player:
          EXPECT_EQ(loaded.GemCollect, 900);
          EXPECT_EQ(loaded.starLevels, (std::vector<int>{3, 2}));
          EXPECT_FALSE(storage.Exists("userData2.json.damaged-1"));
          break;
        case Expect::PlayerWithDefaults:
          EXPECT_EQ(loaded, withDefaults);
          EXPECT_FALSE(storage.Exists("userData2.json.damaged-1"));
          break;
        case Expect::BackupOrNew:
          // Only a good backup is used; a missing or damaged one leads to a new player.
          EXPECT_EQ(loaded, state == BackupState::Good ? backup : CreateNewPlayer(SmallConfig()));
          EXPECT_EQ(FileOrEmpty(storage, "userData2.json.damaged-1"), playerFile);
          // Whichever record was chosen is in the player file again after the load.
          EXPECT_EQ(ReadEncrypted<UserData>(storage, SaveSystem::kSavePath), loaded);
          break;
      }
      // The backup: refreshed from a player file that read whole; otherwise as it was, except
      // that a damaged one is moved aside once it had to be read.
      if (player.becomesBackup) {
        EXPECT_EQ(FileOrEmpty(storage, SaveSystem::kSaveBackupPath), playerFile);
      } else if (state == BackupState::Damaged && player.expect == Expect::BackupOrNew) {
        EXPECT_FALSE(storage.Exists(SaveSystem::kSaveBackupPath));
        EXPECT_EQ(FileOrEmpty(storage, "userData2.json.backup.damaged-1"), backupFile);
      } else {
        // Here the backup was either not read or was good, so it must be neither created nor
        // changed. A player file with field errors in particular leaves the backup as it was,
        // since the backup may still hold the values that were lost.
        EXPECT_EQ(storage.Exists(SaveSystem::kSaveBackupPath), state != BackupState::Missing);
        if (state != BackupState::Missing) {
          EXPECT_EQ(FileOrEmpty(storage, SaveSystem::kSaveBackupPath), backupFile);
        }
      }
    }
  }
}

TEST(SaveSystem, UnreadableFieldsAreNamedButTheirValuesNeverLogged) {
  std::vector<std::string> lines;
  // The sink refers to a local variable, so the previous one has to be put back before the test
  // ends; it is restored right after the load.
  const engine::Log::Sink previous = engine::Log::SetSink(
      [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  platform::FakeStorage storage;
  SaveJson json = Progress(900);
  json["CoinCollect"] = "SECRET-VALUE";
  json["Language"] = 12;
  // The same field broken in two list elements is named once, with the count in brackets, instead
  // of once per element.
  json["KillEnemies"][0]["count"] = "SECRET-COUNT";
  json["KillEnemies"][1]["count"] = "SECRET-COUNT";
  storage.files()[std::string(SaveSystem::kSavePath)] = Encrypted(json);
  (void)SaveSystem(storage).LoadData(SmallConfig());
  engine::Log::SetSink(previous);

  std::string all;
  for (const std::string& line : lines)
    all += line + "\n";
  // The values planted above share the word SECRET, so one search covers them all.
  EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
  EXPECT_NE(all.find("UserData.CoinCollect, UserData.Language, UserData.KillEnemies[].count (2)"),
            std::string::npos)
      << all;
}

TEST(SaveSystem, CheckpointsAndDungeonFilesWithoutTheirKeysAreKeptAside) {
  platform::FakeStorage storage;
  // Decrypts and parses as an object, but belongs to another record: none of the checkpoint's or
  // dungeon record's keys are in it. Accepting it would give a record made only of defaults.
  const std::string foreign = SaveCrypto::Encrypt(R"({"CoinCollect": 5})");
  storage.files()[std::string(SaveSystem::kSaveGamePath)] = foreign;
  storage.files()[std::string(SaveSystem::kSaveDungeonPath)] = foreign;
  SaveSystem saves(storage);
  EXPECT_FALSE(saves.loadGameData());
  EXPECT_EQ(saves.LoadDungeonData(), SaveDungeonData{});
  EXPECT_EQ(FileOrEmpty(storage, "saveGame.json.damaged-1"), foreign);
  EXPECT_EQ(FileOrEmpty(storage, "Dungeon.json.damaged-1"), foreign);
}

TEST(SaveSystem, APlainPlayerFileIsNotTrusted) {
  platform::FakeStorage storage;
  UserData cheat;
  cheat.GemCollect = 1'000'000;
  storage.files()["userData2.json"] = ToSaveText(cheat);
  // 10 is a new player's collected gems. The planted record was not used even though it is
  // well-formed JSON, because a player file has to be encrypted; checkpoint and dungeon files are
  // treated differently below.
  EXPECT_EQ(SaveSystem(storage).LoadData(SmallConfig()).GemCollect, 10);
  EXPECT_TRUE(storage.Exists("userData2.json.damaged-1"));
}

TEST(SaveSystem, ADamagedPlayerFileThatCannotBeMovedAsideIsNeverOverwritten) {
  platform::FakeStorage storage;
  storage.files()["userData2.json"] = "damaged";
  // Makes the move of the damaged file fail, so it stays under the player file's name.
  storage.FailAllWrites(true);
  SaveSystem saves(storage);
  UserData user = saves.LoadData(SmallConfig());
  storage.FailAllWrites(false);
  user.CoinCollect += 50;
  // Storage works again, yet the save is refused: this SaveSystem remembers that the file in place
  // could not be kept aside, and writing would destroy it.
  EXPECT_FALSE(saves.SaveData(user));
  EXPECT_EQ(FileOrEmpty(storage, SaveSystem::kSavePath), "damaged");
  EXPECT_EQ(saves.failedWrites(), 2) << "the new player's save and this one: both lost";
}

TEST(SaveSystem, AnUnwritableDataFolderIsSaidOnceAndEveryFailedWriteCounted) {
  std::vector<std::string> lines;
  const engine::Log::Sink previous = engine::Log::SetSink(
      [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  platform::FakeStorage storage;
  // Set before the SaveSystem is built, so no write of its life can succeed.
  storage.FailAllWrites(true);
  SaveSystem saves(storage);
  UserData user = saves.LoadData(SmallConfig());
  for (int kill = 0; kill < 5; ++kill) {
    user.KillEnemies[0].count += 1;
    EXPECT_FALSE(saves.SaveData(user));
  }
  engine::Log::SetSink(previous);

  EXPECT_FALSE(saves.dataFolderWritable());
  // One failed save inside LoadData for the new player, then one for each of the five loop rounds:
  // 1 + 5 = 6.
  EXPECT_EQ(saves.failedWrites(), 6) << "the new player and five kills";
  // Saves happen as often as kills, so a line per failure would flood the log; the failures after
  // the first are only counted.
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("progress will not be saved"), std::string::npos) << lines[0];
}

TEST(SaveSystem, AFullDiskIsOneLineUntilAWriteSucceedsAgain) {
  platform::FakeStorage storage;
  SaveSystem saves(storage);
  const UserData user = saves.LoadData(SmallConfig());
  ASSERT_TRUE(saves.dataFolderWritable());
  std::vector<std::string> lines;
  // Installed after the first load, so that only lines caused by the failing writes are collected.
  const engine::Log::Sink previous = engine::Log::SetSink(
      [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  storage.FailNextWrites(3);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(saves.SaveData(user));
  // The success ends the first run of failures, which lets the next failure be logged again.
  EXPECT_TRUE(saves.SaveData(user));
  storage.FailNextWrites(1);
  EXPECT_FALSE(saves.SaveData(user));
  engine::Log::SetSink(previous);
  // One line for the run of three failures and one for the single failure after the success. The
  // count is not reset by the success: 3 + 1 = 4.
  EXPECT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_EQ(saves.failedWrites(), 4);
}

TEST(SaveSystem, AFailedWriteIsReported) {
  platform::FakeStorage storage;
  SaveSystem saves(storage);
  // Without an argument only one write fails, as the second save shows.
  storage.FailNextWrites();
  EXPECT_FALSE(saves.SaveData(UserData{}));
  EXPECT_TRUE(saves.SaveData(UserData{}));
}

// --- checkpoint and dungeon files ------------------------------------------------------------

TEST(SaveSystem, APlainCheckpointIsAcceptedOnceAndEncrypted) {
  platform::FakeStorage storage;
  // Unlike the player file, a checkpoint in plain JSON is accepted.
  storage.files()["saveGame.json"] = R"({"levelName": "5", "waveIndex": 2})";
  SaveSystem saves(storage);
  const auto checkpoint = saves.loadGameData();
  ASSERT_TRUE(checkpoint);
  EXPECT_EQ(checkpoint->levelName, "5");
  EXPECT_EQ(checkpoint->waveIndex, 2);
  // Reading the plain file rewrote it encrypted in place, so the second read below goes through
  // the encrypted form and must give the same record.
  EXPECT_TRUE(SaveCrypto::IsEncrypted(FileOrEmpty(storage, SaveSystem::kSaveGamePath)));
  EXPECT_EQ(saves.loadGameData(), checkpoint);
}

TEST(SaveSystem, CheckpointWriteReadAndDelete) {
  platform::FakeStorage storage;
  SaveSystem saves(storage);
  // No file is an ordinary state, not an error: the result is simply empty.
  EXPECT_FALSE(saves.loadGameData());
  SaveGameData checkpoint;
  checkpoint.levelName = "9";
  checkpoint.towers = {{TowerType::Cannon, 1, {1.5f, 2}}};
  ASSERT_TRUE(saves.SetSaveGameData(checkpoint));
  EXPECT_EQ(saves.loadGameData(), checkpoint);
  EXPECT_TRUE(saves.DeleteSavGameData());
  EXPECT_FALSE(saves.loadGameData());
  EXPECT_TRUE(saves.DeleteSavGameData());  // nothing to delete is fine
}

TEST(SaveSystem, NoDungeonFileReadsEmptyAndCreatesNone) {
  platform::FakeStorage storage;
  SaveSystem saves(storage);
  EXPECT_EQ(saves.LoadDungeonData(), SaveDungeonData{});
  // Reading must not leave a file behind when there was none.
  EXPECT_TRUE(storage.files().empty());
  // A plain dungeon file is treated as a plain checkpoint is: read, then replaced by its encrypted
  // form.
  storage.files()["Dungeon.json"] = R"({"SaveDungeonsData": [{"NameDungeon": "101"}]})";
  EXPECT_EQ(saves.LoadDungeonData().SaveDungeonsData.size(), 1u);
  EXPECT_TRUE(SaveCrypto::IsEncrypted(FileOrEmpty(storage, SaveSystem::kSaveDungeonPath)));
}

}  // namespace
}  // namespace game
