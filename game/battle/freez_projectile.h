#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/routine/routine.h"
#include "game/battle/base_projectile.h"

namespace engine {
class Collider2D;
}

namespace game {

// An ice shot: flies to where its target stood at the shot, then damages and slows every
// enemy around that point, air and ground alike. Its burst lingers a second of game time.
class FreezProjectile : public BaseProjectile {
 public:
  static constexpr float kArrivalDistance = 0.1f;
  static constexpr double kExplosionSeconds = 1.0;

  // Template data.
  engine::LayerMask enemyLayer = 0;
  engine::Ref<engine::GameObject> explosionParticle;
  engine::Ref<engine::GameObject> image;
  engine::Ref<engine::GameObject> radiusRange;

  // The ice shot's own start; the shot does not follow the target after it.
  void Init(engine::Ref<engine::GameObject> target, float damage, float slowPercent, float duration,
            float areaDamage);
  void DetectEnemy();

  bool isFire() const { return isFire_; }
  engine::Vec3 targetPosition() const { return targetPosition_; }

 protected:
  void FixedUpdate() override;

 private:
  using BaseProjectile::Init;
  engine::Routine Explode(engine::CancellationToken token);

  bool isFire_ = false;
  float slowPercent_ = 0.0f;
  float duration_ = 0.0f;
  float areaDamage_ = 0.0f;
  engine::Vec3 targetPosition_;
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
