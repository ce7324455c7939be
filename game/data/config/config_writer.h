#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/config/game_config.h"

namespace game {

// The configuration as the loader's root files, every record written in place (no file ids),
// keys in declaration order. Used by tests and tools; the game itself only reads.
std::map<std::string, nlohmann::ordered_json> WriteConfigFiles(const GameConfig& config);

// Writes WriteConfigFiles into `folder` (created if needed). Returns false when a file could
// not be written.
bool WriteConfigFolder(const GameConfig& config, const std::filesystem::path& folder);

}  // namespace game
