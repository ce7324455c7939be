#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/battle/base_enemy.h"
#include "game/battle/enemy_grid.h"

namespace game {

// The enemies on the field, in order of arrival. Tells the wave schedule when the field is
// clear and applies the shrink effect and the revive push-back to everyone.
//
// It also answers "who is near here" from a grid of the listed enemies by position, so that a
// tower's search does not walk the whole field. The grid is built at the first search of a
// fixed step and kept for kGridSteps fixed steps: enemies walk at most their speed in a step,
// and a search looks that many steps' walk further. An enemy moved any other way (sent back to
// its path start, pushed back by a revive) tells the registry through EnemyMoved, and a new
// enemy makes the next search read the field; one that left is no longer visited. Outside a
// fixed step every search reads the field afresh.
class EnemyManager : public engine::Component {
 public:
  const std::vector<engine::Ref<BaseEnemy>>& Enemies() const {
    Compact();
    return enemies_;
  }
  const std::vector<engine::Ref<BaseEnemy>>& GetActiveEnemies() const { return Enemies(); }
  bool empty() const { return listed_ == 0; }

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

  // Calls visit(enemy, order) for every listed enemy that may stand within `radius` of
  // `centre`, and more: callers test the exact distance on the enemy's position. `order` is the
  // enemy's place in the registry (smaller arrived earlier), for ties.
  template <class Visit>
  void ForEachNear(engine::Vec2 centre, float radius, Visit&& visit) {
    SyncGrid();
    grid_.ForEachNear(centre, radius, [&visit](const EnemyGrid::Entry& entry) {
      BaseEnemy* enemy = entry.enemy.get();
      if (enemy != nullptr && enemy->registrySlot_ != BaseEnemy::kNotListed) {
        visit(*enemy, entry.order);
      }
    });
  }
  // An enemy was moved other than by walking (a teleport): the next search reads the field.
  void EnemyMoved() { gridStep_ = kNoStep; }

  // Fixed steps a grid serves: one frame's at the fastest game speed, so that a crowded
  // fast-forwarded battle sorts its field once a frame.
  static constexpr std::uint64_t kGridSteps = 5;

 private:
  static constexpr std::uint64_t kNoStep = std::numeric_limits<std::uint64_t>::max();

  engine::Routine ShrinkEnd(float seconds);
  void StopShrinkRoutine();
  std::vector<engine::Ref<BaseEnemy>> Snapshot() const { return Enemies(); }
  // Drops the holes that removals leave, keeping the order of arrival.
  void Compact() const;
  void SyncGrid();

  // In order of arrival, with holes (empty handles) where enemies left since the last Compact.
  mutable std::vector<engine::Ref<BaseEnemy>> enemies_;
  mutable std::size_t holes_ = 0;
  std::size_t listed_ = 0;
  EnemyGrid grid_;
  std::uint64_t gridStep_ = kNoStep;  // the fixed step the grid was built in
  bool activeShirink_ = false;
  float damagePercentShirink_ = 0.0f;
  float shirinkPercent_ = 0.0f;
  engine::RoutineHandle shrinkRoutine_;
};

}  // namespace game
