#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/config/game_config.h"
#include "game/data/config/map_data.h"

namespace game {

// The configuration as the loader's root files, every record written in place (no file ids),
// keys in declaration order. Used by tests and tools; the game itself only reads.
std::map<std::string, nlohmann::ordered_json> WriteConfigFiles(const GameConfig& config);

// One map record as a file of the maps folder holds it (a level's `map` given by id), and the
// text of that file. LoadMapFile reads it back unchanged.
nlohmann::ordered_json WriteMapRecord(const MapData& map);
std::string MapFileText(const MapData& map);

// Writes WriteConfigFiles into `folder` (created if needed). Returns false when a file could
// not be written.
bool WriteConfigFolder(const GameConfig& config, const std::filesystem::path& folder);

}  // namespace game
