#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/routine/routine.h"
#include "game/battle/base_enemy.h"
#include "game/battle/base_projectile.h"
#include "game/data/config/enumerations.h"

namespace game {

// A bowling ball: rolls in a straight line towards where its target stood and damages each
// enemy of its move type that it meets, at most `countAttack` of them and each once, until it
// has hit that many or rolled for `duration` seconds.
class BowlingProjectile : public BaseProjectile {
 public:
  static constexpr float kSquashSeconds = 0.1f;
  static constexpr float kShrinkSeconds = 0.05f;
  static constexpr float kRollingScale = 0.6f;
  static constexpr double kExplosionSeconds = 1.0;

  // Template data.
  engine::Ref<engine::GameObject> explosionParticle;
  engine::Ref<engine::GameObject> image;
  engine::Ref<engine::GameObject> footPrint;
  engine::LayerMask layerEnemy = 0;
  // Plain equality, as for the cannon ball.
  MoveType targetType = MoveType::Ground;

  void SetBowlingData(float duration, int countAttack);
  // The ball's own start, called on its own type.
  void Init(engine::Ref<engine::GameObject> target, float damage, float areaDamage) override;

  bool isFire() const { return isFire_; }
  int countAttack() const { return countAttack_; }
  engine::Vec3 direction() const { return direction_; }

 protected:
  void FixedUpdate() override;

 private:
  engine::Routine Explode(engine::CancellationToken token);
  void Hit(engine::Collider2D& collider);

  bool isFire_ = false;
  engine::Vec3 direction_;
  float areaDamage_ = 0.0f;
  std::vector<engine::Ref<BaseEnemy>> damagedEnemies_;
  float duration_ = 0.0f;
  int countAttack_ = 0;
  float timeDuration_ = 0.0f;
  std::vector<engine::RaycastHit> hits_;
  std::vector<engine::Collider2D*> overlaps_;
};

}  // namespace game
