#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "game/data/config/config_error.h"
#include "game/data/config/game_config.h"

namespace game {

struct GameConfigResult {
  // Set only when the folder loaded and passed every rule.
  std::optional<GameConfig> config;
  // Read errors, or when reading succeeded the broken rules; FormatConfigErrors makes the
  // message to stop with.
  std::vector<ConfigError> errors;
};

// Loads and validates the configuration folder (assets/config) once at start. The caller
// stops before any scene when `config` is empty.
GameConfigResult LoadGameConfig(const std::filesystem::path& folder);

}  // namespace game
