#pragma once

#include <optional>

#include "game/data/save/save_game_data.h"

namespace game {

class AppData;
struct LevelData;

// The saved checkpoint when a battle of `level` may restore it: a normal level (dungeon names may
// equal level names, and a dungeon never uses a level's checkpoint), this level's name, and
// CheckpointFits within the player's energy capacity. The battle's reload and the home's
// continue prompt both ask this, so no gem buys a checkpoint the battle would drop.
std::optional<SaveGameData> UsableCheckpoint(AppData& data, const LevelData& level);

}  // namespace game
