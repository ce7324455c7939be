#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/event/event.h"
#include "game/battle/spawn_event.h"
#include "game/data/config/level_resources.h"
#include "game/data/shared/observer.h"

namespace game {

// The wave schedule: turns the current wave into a queue of spawn events, releases them on a
// wave clock that runs in the fixed step (so it stops while paused and runs faster at speed),
// moves to the next wave when the field is clear and reports the win after the last one.
class WaveManager : public engine::Component {
 public:
  // When the field clears and the next event is due later than this, the clock jumps to it.
  static constexpr float kClockJumpSeconds = 1.0f;

  // Reads the current level from the battle and builds the schedule of the current wave.
  void Init();
  // Builds the current wave's schedule and shows its markers and direction lines.
  void CheckTotalSpawn();
  void SetWaveIndex(int index) { currentWaveIndex_.SetValue(index); }
  int CurrentWaveIndex() const { return currentWaveIndex_.Value(); }
  int waveCount() const;
  // The enemy registry's field is empty.
  void CheckEnemyEnd();
  void NextWave();
  // The next-wave button: ignored until the first wave runs and on the last wave.
  bool CanAdvanceByButton() const;
  void StartRunWave() { isRunWave_ = true; }
  void RestartGame();
  // The handler runs after each change of the wave index.
  [[nodiscard]] engine::Subscription Subscribe(std::function<void()> action) {
    return currentWaveIndex_.OnChange(std::move(action));
  }

  bool isRunWave() const { return isRunWave_; }
  float time() const { return time_; }
  const std::deque<SpawnEvent>& spawnQueue() const { return spawnQueue_; }
  const std::vector<int>& displayedDirection() const { return displayedDirection_; }

 protected:
  void FixedUpdate() override;

 private:
  void Spawn(EnemyType type, int path);
  void ShowDirection(int pathIndex);
  const LevelData* Level() const;

  WaveData currentWaveData_;
  Observer<int> currentWaveIndex_{0};
  float time_ = 0.0f;
  std::deque<SpawnEvent> spawnQueue_;
  bool isRunWave_ = false;
  std::vector<int> displayedDirection_;
};

}  // namespace game
