#pragma once

#include <cstdint>
#include <vector>

#include "game/data/config/enumerations.h"
#include "game/data/config/level_resources.h"

namespace game {

// One scheduled spawn of a wave.
struct SpawnEvent {
  // Wave-clock seconds at which the enemy is due.
  float time = 0.0f;
  EnemyType type = EnemyType::None;
  // 1-based path number.
  std::int32_t path = 1;

  bool operator==(const SpawnEvent&) const = default;
};

// The wave's events, earliest first. Events due together keep their entries' order (a stable
// sort), so a schedule always releases the same enemy first. Each entry's k-th event is due at
// timeToSpwn plus k intervals, summed one interval at a time.
std::vector<SpawnEvent> BuildSchedule(const WaveData& wave);

// Wave-clock time of the wave's first entry to arrive: the markers' countdown. 0 for no entries.
float FirstArrival(const WaveData& wave);

}  // namespace game
