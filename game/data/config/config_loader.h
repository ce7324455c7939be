#pragma once

#include <filesystem>
#include <vector>

#include "game/data/config/config_error.h"
#include "game/data/config/config_sources.h"
#include "game/data/config/game_config.h"

namespace game {

// The files of a configuration folder, as the loader reads them: each root of the data store
// is "<root>.json" (towers.json, levels.json, ...), and "dataStore.json" holds the data store's
// own fields. The format is described in docs/content.md.
inline constexpr const char* kDataStoreFile = "dataStore.json";

struct ConfigLoadResult {
  GameConfig config;
  // Unreadable files, wrong JSON types, unknown keys and unknown enumeration names. The
  // configuration is only usable when this is empty.
  std::vector<ConfigError> errors;
  // Which file each record referred to by id came from, for the validator's messages.
  ConfigSources sources;
};

// Reads the whole tree under `folder` (typically assets/config). Reads every file it can and
// reports every problem it meets; a missing key keeps the record's default. Does not check the
// rules between records: that is ValidateGameConfig's job.
ConfigLoadResult LoadConfigFolder(const std::filesystem::path& folder);

}  // namespace game
