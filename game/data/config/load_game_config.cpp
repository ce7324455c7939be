#include "game/data/config/load_game_config.h"

#include "game/data/config/config_loader.h"
#include "game/data/config/config_validator.h"

namespace game {

GameConfigResult LoadGameConfig(const std::filesystem::path& folder) {
  ConfigLoadResult loaded = LoadConfigFolder(folder);
  GameConfigResult result;
  if (!loaded.errors.empty()) {
    // Rules between records say little about a tree that did not even read.
    result.errors = std::move(loaded.errors);
    return result;
  }
  result.errors = ValidateGameConfig(loaded.config, loaded.sources);
  if (result.errors.empty()) result.config = std::move(loaded.config);
  return result;
}

}  // namespace game
