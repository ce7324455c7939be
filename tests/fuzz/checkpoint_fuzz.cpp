// Feeds arbitrary bytes, as they are and encrypted, as the checkpoint file of the shipped
// level "1", and runs what a battle's start-up does with it before any scene object is
// touched: the reader, the check against the level and the player's energy capacity, and the
// placing of its towers on the level's tower zones. A hostile checkpoint must never crash,
// hang or leak, and what it lets through must be restorable: at most one tower on each zone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/battle/checkpoint_check.h"
#include "game/data/config/load_game_config.h"
#include "game/data/save/save_crypto.h"
#include "game/data/save/save_system.h"
#include "platform/storage/fake_storage.h"

namespace {

struct Level {
  game::LevelData data;
  std::vector<engine::Vec2> zones;
};

Level ShippedLevelOne() {
  game::GameConfigResult loaded =
      game::LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  if (!loaded.config || loaded.config->levels.Levels.empty()) std::abort();
  Level level{loaded.config->levels.Levels.front(), {}};
  for (const game::MapItem& item : level.data.map.mapItems) {
    if (item.itemType == game::MapItemType::TowerZone) {
      level.zones.push_back({item.position.x, item.position.y});
    }
  }
  return level;
}

void Restore(std::string_view content, const Level& level) {
  platform::FakeStorage storage;
  storage.files()[std::string(game::SaveSystem::kSaveGamePath)] = std::string(content);
  std::optional<game::SaveGameData> saved = game::SaveSystem(storage).loadGameData();
  if (!saved) return;
  // The level name must match before anything else is looked at; let every input get past it.
  saved->levelName = level.data.nameLevel;
  const game::CheckpointLimits limits{.maxCoin = game::kMaxBattleCoins, .maxEnergy = 10};
  if (!game::CheckpointFits(*saved, level.data, limits)) return;
  const std::vector<game::TowerDataSave> placed =
      game::PlaceCheckpointTowers(saved->towers, level.zones);
  if (placed.size() > level.zones.size()) std::abort();
  std::vector<bool> taken(level.zones.size(), false);
  for (const game::TowerDataSave& tower : placed) {
    std::size_t zone = 0;
    while (zone < level.zones.size() && !(level.zones[zone] == tower.position))
      ++zone;
    if (zone == level.zones.size() || taken[zone]) std::abort();  // off a zone, or a second one
    taken[zone] = true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  static const Level level = ShippedLevelOne();

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Restore(input, level);
  Restore(game::SaveCrypto::Encrypt(input), level);
  return 0;
}
