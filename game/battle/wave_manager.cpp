/*
 * Runs the waves from a queue of timed spawn events. Init and NextWave copy the wave at the
 * current index and call CheckTotalSpawn, which resets the clock and rebuilds the queue;
 * FixedUpdate then releases events once StartRunWave has set the run flag. CheckEnemyEnd, called
 * when the field is empty, chooses between the next wave, the win and a jump of the clock.
 */
#include "game/battle/wave_manager.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/path_manager.h"
#include "game/battle/spawn_manger.h"

namespace game {

namespace {
bool ShowsDirection(EnemyType type) {
  // Flyers that cross the map away from the roads; the dragon follows the road and needs none.
  return type == EnemyType::Bat || type == EnemyType::Bat2 || type == EnemyType::Vulture;
}
}  // namespace

const LevelData* WaveManager::Level() const {
  BattleContext* battle = BattleContext::Instance(world());
  return battle == nullptr ? nullptr : battle->GetCurrentLevelData();
}

// Gives 0 without a level, which also keeps CanAdvanceByButton false.
int WaveManager::waveCount() const {
  const LevelData* level = Level();
  return level == nullptr ? 0 : static_cast<int>(level->waves.size());
}

void WaveManager::Init() {
  const LevelData* level = Level();
  const int index = CurrentWaveIndex();
  // With no level or no such wave the queue is emptied, so FixedUpdate has nothing left to release
  // from an earlier wave.
  if (level == nullptr || index < 0 || index >= static_cast<int>(level->waves.size())) {
    currentWaveData_ = {};
    spawnQueue_.clear();
    return;
  }
  currentWaveData_ = level->waves[static_cast<std::size_t>(index)];
  CheckTotalSpawn();
}

void WaveManager::CheckTotalSpawn() {
  displayedDirection_.clear();
  // Event times are compared with this clock, so it restarts at 0 with each new schedule.
  time_ = 0.0f;
  const float firstArrival = FirstArrival(currentWaveData_);
  BattleContext* battle = BattleContext::Instance(world());
  for (const EnemiesWaveData& entry : currentWaveData_.EnemiesWave) {
    // Configured path numbers start at 1 and path indices at 0, so path 1 becomes index 0. Each
    // path gets the arrival time of the wave's first enemy.
    if (battle != nullptr) battle->ShowNextWave(entry.pathNumber - 1, firstArrival);
    if (ShowsDirection(entry.enemyType)) ShowDirection(entry.pathNumber - 1);
  }
  const std::vector<SpawnEvent> events = BuildSchedule(currentWaveData_);
  spawnQueue_.assign(events.begin(), events.end());
}

void WaveManager::ShowDirection(int pathIndex) {
  // One line per path and wave: bats and vultures on the same path ask twice but it is shown once.
  if (std::find(displayedDirection_.begin(), displayedDirection_.end(), pathIndex) !=
      displayedDirection_.end()) {
    return;
  }
  displayedDirection_.push_back(pathIndex);
  BattleContext* battle = BattleContext::Instance(world());
  if (battle != nullptr && battle->pathManager) battle->pathManager->ShowDirection(pathIndex);
}

void WaveManager::FixedUpdate() {
  // The clock stands still before the first start and while the queue is empty.
  if (!isRunWave_ || spawnQueue_.empty()) return;
  time_ += world().time().fixedDeltaTime();
  // One release per step at most: events due together come out in consecutive steps.
  if (spawnQueue_.front().time <= time_) {
    // Copied, because pop_front destroys the element that front refers to.
    const SpawnEvent event = spawnQueue_.front();
    spawnQueue_.pop_front();
    Spawn(event.type, event.path);
  }
}

void WaveManager::Spawn(EnemyType type, int path) {
  BattleContext* battle = BattleContext::Instance(world());
  if (battle == nullptr || !battle->spawnManager) return;
  engine::Vec2 start;
  if (battle->pathManager) start = battle->pathManager->GetStartPosition(path);
  battle->spawnManager->SpawnEnemy({start.x, start.y, 0.0f}, type, path);
}

// Expects the field to be empty. With 3 waves, an empty queue at index 0 or 1 starts the next wave
// and at index 2 shows the win. With events left and the clock at 5.0, an event due at 9.0 moves
// the clock to 9.0 and comes out in the next running step, while one due at 5.8 is waited for.
void WaveManager::CheckEnemyEnd() {
  if (spawnQueue_.empty()) {
    if (CurrentWaveIndex() < waveCount() - 1) {
      NextWave();
    } else if (BattleContext* battle = BattleContext::Instance(world())) {
      battle->ShowRewardScreen(true);
    }
    return;
  }
  // Nobody is left to fight: bring the next enemy forward rather than make the player wait.
  if (spawnQueue_.front().time > time_ + kClockJumpSeconds) time_ = spawnQueue_.front().time;
}

void WaveManager::NextWave() {
  // Raised before the lookup below, which reads the index back to choose the wave.
  currentWaveIndex_.SetValue(CurrentWaveIndex() + 1);
  const LevelData* level = Level();
  const int index = CurrentWaveIndex();
  if (level == nullptr || index >= static_cast<int>(level->waves.size())) return;
  if (BattleContext* battle = BattleContext::Instance(world())) battle->HideNextWaveButton();
  currentWaveData_ = level->waves[static_cast<std::size_t>(index)];
  CheckTotalSpawn();
}

bool WaveManager::CanAdvanceByButton() const {
  return isRunWave_ && CurrentWaveIndex() < waveCount() - 1;
}

// The index goes back to 0 before Init, which builds the schedule for whatever index is set. The
// wave then waits for StartRunWave.
void WaveManager::RestartGame() {
  isRunWave_ = false;
  SetWaveIndex(0);
  Init();
}

}  // namespace game
