#include "game/battle/checkpoint_check.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/data/config/level_resources.h"

namespace game {

bool CheckpointFits(const SaveGameData& saved, const LevelData& level,
                    const CheckpointLimits& limits) {
  const char* reason = nullptr;
  if (saved.waveIndex < 0 || saved.waveIndex >= static_cast<int>(level.waves.size())) {
    reason = "a wave the level does not have";
  } else if (saved.health <= 0) {
    reason = "a fallen gate";
  } else if (saved.coin < 0 || saved.coin > limits.maxCoin) {
    reason = "coins out of range";
  } else if (saved.energy < 0 || saved.energy > limits.maxEnergy) {
    reason = "energy beyond the player's capacity";
  }
  if (reason == nullptr) return true;
  engine::Log::Warning("checkpoint of level {} not used: it holds {}", level.nameLevel, reason);
  return false;
}

std::vector<TowerDataSave> PlaceCheckpointTowers(const std::vector<TowerDataSave>& towers,
                                                 const std::vector<engine::Vec2>& freeZones,
                                                 float tolerance) {
  std::vector<TowerDataSave> placed;
  std::vector<bool> taken(freeZones.size(), false);
  std::size_t next = 0;
  // Once every zone holds a tower the rest cannot stand anywhere: the search stops, so a
  // hostile file with thousands of towers costs no more than the zones.
  for (; next < towers.size() && placed.size() < freeZones.size(); ++next) {
    const TowerDataSave& tower = towers[next];
    std::size_t best = freeZones.size();
    float bestDistance = tolerance;
    for (std::size_t i = 0; i < freeZones.size(); ++i) {
      if (taken[i]) continue;
      const float distance = engine::Distance(freeZones[i], tower.position);
      if (distance <= bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    if (best == freeZones.size()) continue;
    taken[best] = true;
    TowerDataSave onZone = tower;
    onZone.position = freeZones[best];
    placed.push_back(onZone);
  }
  if (const std::size_t dropped = towers.size() - placed.size(); dropped > 0) {
    engine::Log::Warning("checkpoint: {} tower(s) stand on no free zone and are left out", dropped);
  }
  return placed;
}

std::int32_t AddToCounter(std::int32_t value, std::int32_t amount, std::int32_t max) {
  // No floor but the type's: a spend the caller let through keeps its sign on the screen.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{value} + amount, std::numeric_limits<std::int32_t>::min(), max));
}

}  // namespace game
