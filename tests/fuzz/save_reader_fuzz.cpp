// Feeds arbitrary bytes to the readers of the player, checkpoint, dungeon and legacy files,
// both as the file's content and encrypted (so that the JSON readers behind the cipher are
// reached too): once in every file at the same time, then as a damaged player file beside a
// good backup, and as a damaged backup beside a good player file. A damaged or hostile file
// must never crash, hang or leak, and the progress in the good file must never be lost.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/config/game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_crypto.h"
#include "game/data/save/save_system.h"
#include "platform/storage/fake_storage.h"

namespace {

using game::SaveSystem;

game::GameConfig SmallConfig() {
  game::GameConfig config;
  game::TowerData tower;
  tower.towerType = game::TowerType::Archer;
  tower.levels.resize(2);
  tower.levels[1].towerPrice.price = 500;
  config.towers.towers.push_back(tower);
  game::AbilityData ability;
  ability.abilityType = game::AbilityType::Fire;
  config.abilities.ablities.push_back(ability);
  config.missions.Missions.resize(2);
  return config;
}

// A complete player with progress: loading it changes nothing.
game::UserData Progress(const game::GameConfig& config) {
  game::UserData user = game::CreateNewPlayer(config);
  user.GemCollect = 4321;
  user.starLevels = {3, 2, 1};
  return user;
}

std::string FileOf(platform::FakeStorage& storage, std::string_view name) {
  const auto it = storage.files().find(name);
  return it == storage.files().end() ? std::string() : it->second;
}

void ReadEverything(std::string_view content, const game::GameConfig& config) {
  {
    platform::FakeStorage storage;
    for (const std::string_view name : {SaveSystem::kSavePath, SaveSystem::kSaveBackupPath,
                                        SaveSystem::kSaveGamePath, SaveSystem::kSaveDungeonPath}) {
      storage.files()[std::string(name)] = std::string(content);
    }
    SaveSystem saves(storage);
    (void)saves.LoadData(config);
    (void)saves.loadGameData();
    (void)saves.LoadDungeonData();
  }
  {
    platform::FakeStorage storage;
    storage.files()[std::string(SaveSystem::kOldSavePath)] = std::string(content);
    (void)SaveSystem(storage).LoadData(config);
  }
}

// The input as the player file, beside a good backup: the backup stays unless the input read
// whole as a player file, which then took its place.
void DamagedPlayerBesideGoodBackup(std::string_view content, const game::GameConfig& config,
                                   const std::string& good) {
  platform::FakeStorage storage;
  storage.files()[std::string(SaveSystem::kSavePath)] = std::string(content);
  storage.files()[std::string(SaveSystem::kSaveBackupPath)] = good;
  (void)SaveSystem(storage).LoadData(config);
  const std::string backup = FileOf(storage, SaveSystem::kSaveBackupPath);
  if (backup != good && backup != content) std::abort();
}

// The input as the backup, beside a good player file: the player's progress comes back.
void GoodPlayerBesideDamagedBackup(std::string_view content, const game::GameConfig& config,
                                   const std::string& good, const game::UserData& progress) {
  platform::FakeStorage storage;
  storage.files()[std::string(SaveSystem::kSavePath)] = good;
  storage.files()[std::string(SaveSystem::kSaveBackupPath)] = std::string(content);
  if (!(SaveSystem(storage).LoadData(config) == progress)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Rejected fields are logged; at fuzzing speed that output would drown everything else.
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  static const game::GameConfig config = SmallConfig();
  static const game::UserData progress = Progress(config);
  static const std::string good = game::SaveCrypto::Encrypt(game::ToSaveText(progress));

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string encrypted = game::SaveCrypto::Encrypt(input);
  for (const std::string_view content : {input, std::string_view(encrypted)}) {
    ReadEverything(content, config);
    DamagedPlayerBesideGoodBackup(content, config, good);
    GoodPlayerBesideDamagedBackup(content, config, good, progress);
  }
  return 0;
}
