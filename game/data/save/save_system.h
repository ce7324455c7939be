#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/player/user_data.h"
#include "game/data/save/save_dungeon_data.h"
#include "game/data/save/save_game_data.h"
#include "game/data/save/save_writer.h"

namespace platform {
class Storage;
}

namespace game {

struct GameConfig;

// The save files in the data folder: the player file, the battle checkpoint, the dungeon file
// (all encrypted JSON, see SaveCrypto) and the legacy plain player file, which is migrated once.
// Saved files are outside input: a damaged or hostile file never crashes the game, and a file
// that cannot be read is moved aside (kept under a ".damaged-<n>" name), never overwritten.
class SaveSystem {
 public:
  static constexpr std::string_view kOldSavePath = "userData.json";
  static constexpr std::string_view kSavePath = "userData2.json";
  static constexpr std::string_view kSaveGamePath = "saveGame.json";
  static constexpr std::string_view kSaveDungeonPath = "Dungeon.json";
  // The player file as it stood when it last loaded, restored when the player file is damaged.
  static constexpr std::string_view kSaveBackupPath = "userData2.json.backup";

  // `storage` is the data folder; it must outlive this object.
  explicit SaveSystem(platform::Storage& storage) : storage_(storage) {}

  // Checks once, at start-up, that the data folder can be written; when it cannot, logs one
  // error naming the folder and why, and later failed writes are not logged again. LoadData
  // runs it first.
  bool CheckDataFolder();
  // False when the start-up check found that nothing can be saved in this data folder.
  bool dataFolderWritable() const { return dataFolderWritable_; }
  // Saves of any save file that failed in this session, those of the player file refused to
  // keep a damaged file that could not be moved aside included.
  int failedWrites() const { return failedWrites_; }

  // Writes the player file; false when the write failed (logged, once for a run of failures).
  // With background writes on, it hands the encoded record to the writer and returns at once:
  // false then means the latest write that finished had failed.
  bool SaveData(const UserData& userData);

  // From now on the player file is written by a thread of its own (SaveWriter), so that a
  // save never waits on the disk, and so is the session's backup that LoadData keeps (by a
  // second writer). The game turns it on once; tests keep the plain writes.
  void WriteInBackground();
  // Waits, at most `timeout`, for the newest player record to be on disk; true when it is
  // (also when there is no background writer and the last write succeeded).
  static constexpr std::chrono::milliseconds kFinishTimeout{1500};
  bool FinishWrites(std::chrono::milliseconds timeout = kFinishTimeout);
  // Migrates the legacy file, then reads the player file, falling back to its backup, or
  // builds and writes a new player from `config`. Records for configuration entries the
  // player does not have yet are added (and written). Never fails: a damaged player file with
  // no good backup is moved aside and a new player starts (logged). A file that decrypts to an
  // object holding none of the record's keys is damaged too; one with unreadable fields is
  // played (those fields keep their defaults) but does not become the backup.
  UserData LoadData(const GameConfig& config);
  // Folds the legacy plain file into the player file and deletes it, when there is one and
  // there is no player file yet.
  void MigrationUserData();

  bool SetSaveGameData(const SaveGameData& saveGameData);
  // The checkpoint, or nothing when there is none or it cannot be read (then it is moved
  // aside). A plain JSON checkpoint is accepted once and rewritten encrypted.
  std::optional<SaveGameData> loadGameData();
  bool DeleteSavGameData();

  bool SaveDungeoData(const SaveDungeonData& saveDungeonData);
  // The dungeon progress; an empty record (not written) when there is no file or it cannot be
  // read (then it is moved aside). Plain JSON is accepted as for the checkpoint.
  SaveDungeonData LoadDungeonData();

 private:
  // The JSON object of a save file; nothing when there is no file or it cannot be read, and
  // then an unreadable file has been moved aside. `plain` tells whether it was unencrypted
  // (accepted only when `allowPlain`).
  std::optional<SaveJson> ReadObject(std::string_view name, bool allowPlain, bool* plain);
  bool Write(std::string_view name, const SaveJson& json);
  // Renames a file that cannot be read; false when even that failed.
  bool MoveAside(std::string_view name);
  // Repairs and completes a loaded record, then writes it when it changed or `write` is set.
  UserData Finish(UserData user, const GameConfig& config, bool write);
  // Counts and logs what the background writer did since the last look.
  void TakeWriterReport();
  // Makes `content` (a player file that just read whole) the backup: on the backup writer
  // with background writes on, else at once. A failure is logged (when it is not just the
  // unwritable folder the start-up already named).
  void KeepBackup(const std::string& content);
  void TakeBackupReport();
  void WriteFailed(std::string_view name, const std::string& error);

  platform::Storage& storage_;
  // Set when a damaged player file could not be moved aside: writing would destroy it.
  bool playerFileProtected_ = false;
  bool protectedWriteLogged_ = false;
  bool dataFolderWritable_ = true;
  // Set while writes keep failing, so that a full disk is one log line, not one per kill.
  bool writesFailing_ = false;
  int failedWrites_ = 0;
  // Last: they stop (writing what is pending) before the state above goes.
  std::unique_ptr<SaveWriter> writer_;
  std::unique_ptr<SaveWriter> backupWriter_;  // made when a backup is kept in the background
};

}  // namespace game
