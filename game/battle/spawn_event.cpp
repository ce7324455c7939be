/*
 * Flattens a wave's entries into single timed spawns and finds the earliest time at which an entry
 * begins.
 */
#include "game/battle/spawn_event.h"

#include <algorithm>

namespace game {

std::vector<SpawnEvent> BuildSchedule(const WaveData& wave) {
  std::vector<SpawnEvent> events;
  for (const EnemiesWaveData& entry : wave.EnemiesWave) {
    // An entry starting at 2 with count 3 and interval 1.5 gives events at 2, 3.5 and 5.
    float due = entry.timeToSpwn;
    for (int k = 0; k < entry.count; ++k) {
      events.push_back({due, entry.enemyType, entry.pathNumber});
      due += entry.interval;
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const SpawnEvent& a, const SpawnEvent& b) { return a.time < b.time; });
  return events;
}

float FirstArrival(const WaveData& wave) {
  if (wave.EnemiesWave.empty()) return 0.0f;
  // Starts from a real entry, since starting from 0 would hide a first arrival at 3. Entries may
  // come in any time order.
  float first = wave.EnemiesWave.front().timeToSpwn;
  for (const EnemiesWaveData& entry : wave.EnemiesWave)
    first = std::min(first, entry.timeToSpwn);
  return first;
}

}  // namespace game
