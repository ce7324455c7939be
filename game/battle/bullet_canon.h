#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/routine/routine.h"
#include "game/battle/base_projectile.h"
#include "game/data/config/enumerations.h"

namespace engine {
class Collider2D;
}

namespace game {

// A cannon ball: flies to the point where its target stood at the shot in a fixed time, then
// damages the enemies of one move type around it. Its blast lingers on real time.
class BulletCanon : public BaseProjectile {
 public:
  // The rules fix the flight time whatever the distance, the swell of the ball on the way
  // (larger for short shots), the arrival test and how long the blast stays (real seconds).
  static constexpr float kFlightSeconds = 0.4f;
  static constexpr float kShortShot = 1.6f;
  static constexpr float kShortSwell = 1.5f;
  static constexpr float kLongSwell = 1.3f;
  static constexpr float kSwellSeconds = 0.2f;
  static constexpr float kArrivalDistance = 0.1f;
  static constexpr double kExplosionSeconds = 2.0;

  // Template data.
  engine::LayerMask enemyLayer = 0;
  engine::Ref<engine::GameObject> explosionParticle;
  engine::Ref<engine::GameObject> image;
  engine::Ref<engine::GameObject> radiusRange;
  // Plain equality: Gournd_Air damages only enemies whose own move type is Gournd_Air.
  MoveType targetType = MoveType::Ground;

  void SetTargetPositioh(engine::Vec3 position) { targetPosition_ = position; }
  void Init(engine::Ref<engine::GameObject> target, float damage, float areaDamage) override;
  void DetectEnemy();

  bool isFire() const { return isFire_; }
  float speedWithTime() const { return speedWithTime_; }
  engine::Vec3 targetPosition() const { return targetPosition_; }
  float areaDamage() const { return areaDamage_; }

 protected:
  void FixedUpdate() override;

 private:
  engine::Routine Explode();

  engine::Vec3 targetPosition_;
  bool isFire_ = false;
  float speedWithTime_ = 0.0f;
  float areaDamage_ = 0.0f;
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
