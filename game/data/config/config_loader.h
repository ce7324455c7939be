#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/config_error.h"
#include "game/data/config/config_sources.h"
#include "game/data/config/game_config.h"
#include "game/data/config/map_data.h"

namespace game {

// The files of a configuration folder, as the loader reads them: each root of the data store
// is "<root>.json" (towers.json, levels.json, ...), and "dataStore.json" holds the data store's
// own fields. The format is described in docs/content.md.
inline constexpr const char* kDataStoreFile = "dataStore.json";
// Where a level's `map` given by id lives: "<kMapsFolder>/<id>.json".
inline constexpr const char* kMapsFolder = "maps";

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

// Ids name files of the folder, so they are letters, digits, "_" and "-" only: an id can never
// climb out of its folder.
bool IsConfigId(std::string_view id);
// "maps/<id>.json", relative to the configuration folder.
std::string MapFileName(std::string_view id);

struct MapFileResult {
  // Meaningful only when `errors` is empty.
  MapData map;
  std::vector<ConfigError> errors;
};

// Reads the map of id `id` (MapFileName) the way a level's `map` id is read, with the same
// errors; an id that is not a configuration id is refused before any file is opened.
MapFileResult LoadMapFile(const std::filesystem::path& folder, std::string_view id);

}  // namespace game
