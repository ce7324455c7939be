#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "game/data/config/config_limits.h"
#include "game/data/save/save_game_data.h"

namespace game {

struct LevelData;

// The checkpoint file is outside input: these decide what of it a battle may take.

// A checkpoint tower stands on its zone's position (saved as written, floats read back exact);
// this only absorbs files edited by hand or written by another build.
inline constexpr float kCheckpointZoneTolerance = 0.25f;

struct CheckpointLimits {
  std::int32_t maxCoin = kMaxBattleCoins;
  std::int32_t maxEnergy = 0;  // the player's energy capacity
};

// Whether `saved`, a checkpoint of `level`, may be restored: a wave the level has, a standing
// gate, coins and energy within 0 and their limits. Logs why not, without the file's values.
bool CheckpointFits(const SaveGameData& saved, const LevelData& level,
                    const CheckpointLimits& limits);

// The towers of a checkpoint that are put back: at most one on each free zone, each on the
// free zone nearest to it within `tolerance` and moved onto it, in the checkpoint's order. The
// rest are left out, with one log line for all of them.
std::vector<TowerDataSave> PlaceCheckpointTowers(const std::vector<TowerDataSave>& towers,
                                                 const std::vector<engine::Vec2>& freeZones,
                                                 float tolerance = kCheckpointZoneTolerance);

// `value + amount`, at most `max` and never past the int range (battle coins and skulls).
std::int32_t AddToCounter(std::int32_t value, std::int32_t amount,
                          std::int32_t max = kMaxBattleCoins);

}  // namespace game
