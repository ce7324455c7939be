#include "game/data/save/save_system.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/log.h"
#include "game/data/config/game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_crypto.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using engine::Log;

std::optional<SaveJson> DecodeEncrypted(std::string_view text) {
  const auto plain = SaveCrypto::Decrypt(text);
  if (!plain || plain->empty()) return std::nullopt;
  auto json = ParseSaveText(*plain);
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

std::optional<SaveJson> DecodePlain(std::string_view text) {
  auto json = ParseSaveText(text);
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

// How a decrypted file's object read as its record.
enum class Reading {
  Clean,        // every field it held was readable
  FieldErrors,  // some fields kept their defaults (named in the log)
  NotARecord,   // none of the record's keys: another file, or an empty object
};

// Reads `json` as `Record` into `out`; one warning names the fields that could not be read.
template <class Record>
Reading ReadRecord(const SaveJson& json, std::string_view file, std::string_view recordName,
                   Record& out) {
  SaveReadReport report;
  out = ReadSaveRecord<Record>(json, recordName, report);
  if (report.recordKeys == 0) {
    Log::Error("save: {} holds none of the keys of {}", file, recordName);
    return Reading::NotARecord;
  }
  if (!report.errors.empty()) {
    Log::Warning("save: {} has unreadable fields, which keep their defaults: {}", file,
                 report.errors.Describe());
    return Reading::FieldErrors;
  }
  return Reading::Clean;
}

// Counters from a file may already sit near the limit; a fold must not overflow.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  }
  return sum;
}

}  // namespace

bool SaveSystem::CheckDataFolder() {
  const platform::Status checked = storage_.CheckWritable();
  dataFolderWritable_ = checked.ok();
  if (!dataFolderWritable_) {
    Log::Error("save: progress will not be saved: {}", checked.error().message);
    writesFailing_ = true;  // said once here; the failed writes that follow are only counted
  }
  return dataFolderWritable_;
}

bool SaveSystem::Write(std::string_view name, const SaveJson& json) {
  const platform::Status status = storage_.Replace(name, SaveCrypto::Encrypt(ToSaveText(json)));
  if (!status) {
    ++failedWrites_;
    WriteFailed(name, status.error().message);
    return false;
  }
  writesFailing_ = false;
  return true;
}

void SaveSystem::WriteFailed(std::string_view name, const std::string& error) {
  if (writesFailing_) return;
  Log::Error(
      "save: could not write {}: {} (further failures are not logged until a write succeeds)", name,
      error);
  writesFailing_ = true;
}

void SaveSystem::WriteInBackground() {
  if (writer_ == nullptr) writer_ = std::make_unique<SaveWriter>(storage_, std::string(kSavePath));
}

void SaveSystem::TakeWriterReport() {
  const SaveWriter::Report report = writer_->TakeReport();
  failedWrites_ += report.failed;
  if (report.failed > 0) WriteFailed(kSavePath, report.error);
  if (report.written > 0 || report.failed > 0) writesFailing_ = report.lastFailed;
}

void SaveSystem::KeepBackup(const std::string& content) {
  if (writer_ == nullptr) {
    if (const platform::Status kept = storage_.Replace(kSaveBackupPath, content);
        !kept && dataFolderWritable_) {
      Log::Warning("save: could not keep a backup of the player file: {}", kept.error().message);
    }
    return;
  }
  // Off the start-up's path: the backup's synced replace would hold the first frame.
  if (backupWriter_ == nullptr) {
    backupWriter_ = std::make_unique<SaveWriter>(storage_, std::string(kSaveBackupPath));
  }
  backupWriter_->Submit(content);
}

void SaveSystem::TakeBackupReport() {
  const SaveWriter::Report report = backupWriter_->TakeReport();
  if (report.failed > 0 && dataFolderWritable_) {
    Log::Warning("save: could not keep a backup of the player file: {}", report.error);
  }
}

bool SaveSystem::FinishWrites(std::chrono::milliseconds timeout) {
  if (writer_ == nullptr) return !writesFailing_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  if (backupWriter_ != nullptr) {
    backupWriter_->Flush(timeout);
    TakeBackupReport();
  }
  const bool finished = writer_->Flush(std::max(
      std::chrono::milliseconds::zero(), std::chrono::duration_cast<std::chrono::milliseconds>(
                                             deadline - std::chrono::steady_clock::now())));
  TakeWriterReport();
  if (!finished) {
    Log::Warning("save: {} is still being written after {} ms", kSavePath, timeout.count());
  }
  return finished && !writesFailing_;
}

bool SaveSystem::MoveAside(std::string_view name) {
  const auto moved = storage_.MoveAside(name);
  if (!moved) {
    Log::Error("save: could not move the unreadable {} aside: {}", name, moved.error().message);
    return false;
  }
  Log::Warning("save: {} could not be read; kept as {}", name, *moved);
  return true;
}

std::optional<SaveJson> SaveSystem::ReadObject(std::string_view name, bool allowPlain,
                                               bool* plain) {
  const auto content = storage_.Read(name);
  if (!content) {
    if (content.error().code == platform::ErrorCode::NotFound) return std::nullopt;
    Log::Error("save: could not read {}: {}", name, content.error().message);
    MoveAside(name);
    return std::nullopt;
  }
  if (auto json = DecodeEncrypted(*content)) return json;
  if (allowPlain) {
    if (auto json = DecodePlain(*content)) {
      if (plain != nullptr) *plain = true;
      return json;
    }
  }
  MoveAside(name);
  return std::nullopt;
}

// --- player file ------------------------------------------------------------------------------

bool SaveSystem::SaveData(const UserData& userData) {
  if (playerFileProtected_) {
    ++failedWrites_;  // refused, so as lost as a failed write
    if (!protectedWriteLogged_) {
      Log::Error("save: the damaged player file could not be moved aside; progress is not saved");
      protectedWriteLogged_ = true;
    }
    return false;
  }
  if (writer_ == nullptr) return Write(kSavePath, userData);
  TakeWriterReport();
  writer_->Submit(SaveCrypto::Encrypt(ToSaveText(SaveJson(userData))));
  return !writesFailing_;
}

void SaveSystem::MigrationUserData() {
  if (!storage_.Exists(kOldSavePath)) return;
  if (storage_.Exists(kSavePath)) {
    // Left behind by a migration whose delete failed: folding it again would replace the
    // progress made since.
    Log::Warning("save: a legacy player file remains beside the player file; not migrated");
    MoveAside(kOldSavePath);
    return;
  }
  bool plain = false;
  const auto json = ReadObject(kOldSavePath, /*allowPlain=*/true, &plain);
  if (!json) return;
  OldUserData old;
  if (ReadRecord(*json, kOldSavePath, "OldUserData", old) == Reading::NotARecord) {
    MoveAside(kOldSavePath);
    return;
  }
  old.CoinCollect = SaturatingAdd(old.CoinCollect, old.Coin);
  old.GemCollect = SaturatingAdd(old.GemCollect, old.Gem);
  old.PotionCollect = SaturatingAdd(old.PotionCollect, old.Potion);
  // The legacy counters already include the potions a new record starts with.
  const UserData kFresh;
  old.PotionConsume = SaturatingAdd(old.PotionConsume, kFresh.PotionCollect - kFresh.PotionConsume);
  if (!Write(kSavePath, old)) return;  // the legacy file stays for the next start
  if (const platform::Status deleted = storage_.Delete(kOldSavePath); !deleted) {
    Log::Error("save: could not delete the migrated legacy file: {}", deleted.error().message);
  }
  Log::Info("save: migrated the legacy player file");
}

UserData SaveSystem::Finish(UserData user, const GameConfig& config, bool write) {
  const bool repaired = RepairKillEnemies(user, config);
  const bool completed = AddRecordsForNewContent(user, config);
  if (write || repaired || completed) SaveData(user);
  return user;
}

UserData SaveSystem::LoadData(const GameConfig& config) {
  // The backup is read and moved below: a backup still being written goes to disk first.
  if (backupWriter_ != nullptr) {
    backupWriter_->Flush(kFinishTimeout);
    TakeBackupReport();
  }
  CheckDataFolder();
  MigrationUserData();

  const auto content = storage_.Read(kSavePath);
  const bool playerFileExists =
      content.ok() || content.error().code != platform::ErrorCode::NotFound;
  if (content) {
    if (const auto json = DecodeEncrypted(*content)) {
      UserData user;
      switch (ReadRecord(*json, kSavePath, "UserData", user)) {
        case Reading::Clean:
          // The file just proved readable: it becomes the backup for this session.
          KeepBackup(*content);
          return Finish(std::move(user), config, /*write=*/false);
        case Reading::FieldErrors:
          // Most of the progress is there, so it is played; but the backup keeps the last
          // file that read whole, in case the lost fields mattered.
          Log::Warning("save: the player file is not kept as the backup");
          return Finish(std::move(user), config, /*write=*/false);
        case Reading::NotARecord:
          break;  // damaged: an empty record must never replace the player
      }
    } else {
      Log::Error("save: the player file cannot be decrypted or parsed");
    }
  } else if (playerFileExists) {
    Log::Error("save: could not read the player file: {}", content.error().message);
  }

  // The player file is damaged or missing. A damaged one is kept aside, never overwritten;
  // if that fails, nothing is written to it this session.
  if (playerFileExists && !MoveAside(kSavePath)) playerFileProtected_ = true;

  const auto backupContent = storage_.Read(kSaveBackupPath);
  if (backupContent) {
    if (const auto json = DecodeEncrypted(*backupContent)) {
      UserData user;
      if (ReadRecord(*json, kSaveBackupPath, "UserData", user) != Reading::NotARecord) {
        Log::Warning("save: restored the player file from its backup");
        return Finish(std::move(user), config, /*write=*/true);
      }
    }
    MoveAside(kSaveBackupPath);
  } else if (backupContent.error().code != platform::ErrorCode::NotFound) {
    MoveAside(kSaveBackupPath);
  }

  if (playerFileExists) Log::Error("save: no readable player file or backup; a new player starts");
  UserData user = CreateNewPlayer(config);
  SaveData(user);
  return user;
}

// --- checkpoint and dungeon files ---------------------------------------------------------------

bool SaveSystem::SetSaveGameData(const SaveGameData& saveGameData) {
  return Write(kSaveGamePath, saveGameData);
}

std::optional<SaveGameData> SaveSystem::loadGameData() {
  bool plain = false;
  const auto json = ReadObject(kSaveGamePath, /*allowPlain=*/true, &plain);
  if (!json) return std::nullopt;
  SaveGameData saveGameData;
  if (ReadRecord(*json, kSaveGamePath, "SaveGameData", saveGameData) == Reading::NotARecord) {
    MoveAside(kSaveGamePath);
    return std::nullopt;
  }
  if (plain) SetSaveGameData(saveGameData);
  return saveGameData;
}

bool SaveSystem::DeleteSavGameData() {
  const platform::Status deleted = storage_.Delete(kSaveGamePath);
  if (!deleted) Log::Error("save: could not delete the checkpoint: {}", deleted.error().message);
  return deleted.ok();
}

bool SaveSystem::SaveDungeoData(const SaveDungeonData& saveDungeonData) {
  return Write(kSaveDungeonPath, saveDungeonData);
}

SaveDungeonData SaveSystem::LoadDungeonData() {
  bool plain = false;
  const auto json = ReadObject(kSaveDungeonPath, /*allowPlain=*/true, &plain);
  if (!json) return SaveDungeonData{};
  SaveDungeonData saveDungeonData;
  if (ReadRecord(*json, kSaveDungeonPath, "SaveDungeonData", saveDungeonData) ==
      Reading::NotARecord) {
    // Moved aside, so that the next write of the dungeon file cannot replace what it holds.
    MoveAside(kSaveDungeonPath);
    return SaveDungeonData{};
  }
  if (plain) SaveDungeoData(saveDungeonData);
  return saveDungeonData;
}

}  // namespace game
