#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/battle/health_bar.h"
#include "game/battle/i_killable.h"
#include "game/data/config/enemy_resources.h"
#include "game/data/config/enumerations.h"

namespace game {

class PathManager;

// A pooled enemy: set up from its record when the spawner hands it out, walks its path in the
// fixed step, can be damaged, slowed, shrunk, sent back and pushed back, takes lives at the
// gate and pays its reward when it dies. The kinds (OrcEnemy, SimpleEnemy, WichEnemey) walk;
// the base itself does not.
class BaseEnemy : public engine::Component, public IKillable {
 public:
  // Nearer than this to its point, an enemy has reached it.
  static constexpr float kReachDistance = 0.1f;
  // Turning speed: the fraction of the remaining angle turned per second.
  static constexpr float kTurnRate = 5.0f;
  // Value of the freeze tint while slowed.
  static constexpr float kFreezeAmount = 0.2f;
  static constexpr const char* kFreezeProperty = "_FreezeAmount";
  // A dying enemy stays on the field this long (game seconds) before it leaves.
  static constexpr float kDeathSeconds = 1.0f;
  // Towers and projectiles ignore an enemy this long after it was sent back.
  static constexpr float kRestartSeconds = 0.5f;
  // How far back along its path a revive pushes an enemy, and how long that takes.
  static constexpr float kReviveDistance = 15.0f;
  static constexpr float kReviveSeconds = 0.6f;

  // Template data.
  EnemyType enemyType = EnemyType::None;
  MoveType moveType = MoveType::Ground;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<HealthBar> healthBar;

  // IKillable.
  void TakeDamge(float damage) override;
  void SlowEffect(float slowPercent, float duration) final;
  void ReStart() final;

  virtual void Spawn(engine::Vec3 position, const EnemyData& data, int pathNumber);
  virtual void Init(const EnemyData& data, int pathNumber);
  virtual void Move();
  void Die();
  // Off the field at once (restart, checkpoint reload): dead and back in its pool.
  void RemoveEnemy();
  // Pushed back along the path by a revive; a dying enemy stays dying.
  void Revive();
  void SetShirink(float damagePercent, float shrinkPercent);
  void DeactiveShirink();

  ::game::MoveType GetMoveType() const { return moveType; }
  ::game::EnemyType GetEnemyType() const { return enemyType; }
  bool IsDead() const { return isDead_; }
  bool IsRestart() const { return isRestart_; }
  int PathNumber() const { return pathNumber_; }
  int IndexOfPath() const { return indexOfPath_; }
  float Speed() const;
  // The record's speed, before any slow or shrink: the farthest it walks in a second.
  float BaseSpeed() const { return speed_; }
  float health() const { return health_; }
  int damage() const { return damage_; }
  int reward() const { return reward_; }
  float slowPercent() const { return slowPercent_; }
  float slowDuration() const { return slowDuration_; }
  bool isShirink() const { return isShirink_; }
  float shirinkDamageMultiplier() const { return shirinkDamageMultiplier_; }
  float shirinkPercent() const { return shirinkPercent_; }

 protected:
  void BackToPool();

 private:
  friend class EnemyManager;
  static constexpr std::size_t kNotListed = std::numeric_limits<std::size_t>::max();

  void SetSlowDisplay(bool on);
  engine::Routine DieRoutine(engine::Ref<engine::SpriteRenderer> shown, engine::Vec3 scale);
  engine::Routine RestartRoutine();
  void ShrinkStage(int stage, float scale);

  float health_ = 0.0f;
  int damage_ = 0;
  int reward_ = 0;
  bool isDead_ = false;
  bool isRestart_ = false;
  float slowPercent_ = 0.0f;
  float speed_ = 0.0f;
  int pathNumber_ = 1;
  float slowDuration_ = 0.0f;
  int indexOfPath_ = 0;
  bool isShirink_ = false;
  float shirinkDamageMultiplier_ = 0.0f;
  float shirinkPercent_ = 0.0f;
  // What the walk left behind in the last step, so that the next one can tell whether someone
  // else moved or turned the enemy since. Under a plain parent a pose reads back as written;
  // under any other, rounding makes every step work the heading out afresh.
  struct Walk {
    int point = -1;        // the path point the heading is for
    float heading = 0.0f;  // degrees, towards that point
    bool settled = false;  // turned onto the heading as far as it goes
    engine::Vec3 position{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};  // world
    float rotation = 0.0f;                                                       // world
  };
  Walk walk_;
  // The battle's paths, taken at Init so that each step need not look the battle up.
  engine::Ref<PathManager> pathManager_;
  // Where the enemy registry lists this enemy, so that leaving it is one step.
  std::size_t registrySlot_ = kNotListed;
};

}  // namespace game
