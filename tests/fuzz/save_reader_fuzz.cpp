// Feeds arbitrary bytes to the readers of the player, checkpoint, dungeon and legacy files,
// both as the file's content and encrypted (so that the JSON readers behind the cipher are
// reached too). A damaged or hostile file must never crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/config/game_config.h"
#include "game/data/save/save_crypto.h"
#include "game/data/save/save_system.h"
#include "platform/storage/fake_storage.h"

namespace {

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

void ReadEverything(std::string_view content, const game::GameConfig& config) {
  {
    platform::FakeStorage storage;
    for (const std::string_view name :
         {game::SaveSystem::kSavePath, game::SaveSystem::kSaveBackupPath,
          game::SaveSystem::kSaveGamePath, game::SaveSystem::kSaveDungeonPath}) {
      storage.files()[std::string(name)] = std::string(content);
    }
    game::SaveSystem saves(storage);
    (void)saves.LoadData(config);
    (void)saves.loadGameData();
    (void)saves.LoadDungeonData();
  }
  {
    platform::FakeStorage storage;
    storage.files()[std::string(game::SaveSystem::kOldSavePath)] = std::string(content);
    (void)game::SaveSystem(storage).LoadData(config);
  }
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

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  ReadEverything(input, config);
  ReadEverything(game::SaveCrypto::Encrypt(input), config);
  return 0;
}
