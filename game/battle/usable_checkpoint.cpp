#include "game/battle/usable_checkpoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/battle/checkpoint_check.h"
#include "game/data/app_data.h"

namespace game {

std::optional<SaveGameData> UsableCheckpoint(AppData& data, const LevelData& level) {
  if (data.isDungeon()) return std::nullopt;
  std::optional<SaveGameData> saved = data.saveSystem().loadGameData();
  if (!saved || saved->levelName != level.nameLevel) return std::nullopt;
  // The file is outside input: what no battle of this level could have saved is not used.
  CheckpointLimits limits;
  const double capacity = std::ceil(data.GetEnergyCapacity());
  limits.maxEnergy = static_cast<std::int32_t>(
      std::clamp(capacity, 0.0, double{std::numeric_limits<std::int32_t>::max()}));
  if (!CheckpointFits(*saved, level, limits)) return std::nullopt;
  return saved;
}

}  // namespace game
