#pragma once

#include <string>
#include <vector>

#include "game/data/config/config_error.h"
#include "game/data/config/config_sources.h"
#include "game/data/config/game_config.h"

namespace game {

// Checks the rules that the game's code relies on without checking them itself: every kind it
// looks up has its record, every list it indexes is long enough, every value it divides by or
// scales with stays in range. Returns every broken rule, located through `sources` (an empty
// map reports locations inside the root files). Run once at start, before any scene.
std::vector<ConfigError> ValidateGameConfig(const GameConfig& config,
                                            const ConfigSources& sources = {});

// The rules every level's map must keep, for a map on its own (the level editor's, before it
// is written as `file`). The rules that tie a map to a level's waves are ValidateGameConfig's.
std::vector<ConfigError> ValidateMapData(const MapData& map, const std::string& file);

}  // namespace game
