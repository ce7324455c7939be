#pragma once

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

}  // namespace game
