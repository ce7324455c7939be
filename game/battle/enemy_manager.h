#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/battle/base_enemy.h"

namespace game {

// The enemies on the field, in order of arrival. Tells the wave schedule when the field is
// clear and applies the shrink effect and the revive push-back to everyone.
class EnemyManager : public engine::Component {
 public:
  const std::vector<engine::Ref<BaseEnemy>>& Enemies() const { return enemies_; }
  const std::vector<engine::Ref<BaseEnemy>>& GetActiveEnemies() const { return enemies_; }

  // Registers the enemy; a running shrink effect applies to it at once.
  void AddEnemy(BaseEnemy& enemy);
  // An enemy that is not listed changes nothing and runs no end check.
  void RemoveEnemy(BaseEnemy& enemy);
  void KillEnemy();
  // Every enemy back to its pool at once; the end check does not run.
  void RemoveEnemiesRestart();
  void SetShirink(float damagePercent, float shrinkPercent, float seconds);
  void Revive();

  bool activeShirink() const { return activeShirink_; }

 private:
  engine::Routine ShrinkEnd(float seconds);
  void StopShrinkRoutine();
  std::vector<engine::Ref<BaseEnemy>> Snapshot() const { return enemies_; }

  std::vector<engine::Ref<BaseEnemy>> enemies_;
  bool activeShirink_ = false;
  float damagePercentShirink_ = 0.0f;
  float shirinkPercent_ = 0.0f;
  engine::RoutineHandle shrinkRoutine_;
};

}  // namespace game
