#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

// A pooled shot. The tower takes it from the pool of its projectile type, places it at a muzzle
// and starts it; the shot gives itself back to its pool when it is done. Movement and hit
// tests run in the fixed step; speeds are world units per second.
class BaseProjectile : public engine::Component {
 public:
  // Template data.
  float speed = 0.0f;

  virtual void Init(engine::Ref<engine::GameObject> target, float damage, float areaDamage);

  engine::GameObject* Target() const { return target_.get(); }
  float Speed() const { return speed; }
  float Damage() const { return damage_; }

 protected:
  // Back to the pool (or just switched off when the object was not made by a pool).
  void BackToPool();
  // The explosion sound of a shot that bursts where it lands.
  void PlayExplosion();

  engine::Ref<engine::GameObject> target_;
  float damage_ = 0.0f;
};

// Moves `position` towards `to` by at most `step`, never past it.
engine::Vec3 StepTowards(engine::Vec3 position, engine::Vec3 to, float step);
// The unit vector from `from` to `to`; zero when they are no more than 0.00001 apart.
engine::Vec3 DirectionTo(engine::Vec3 from, engine::Vec3 to);
// Degrees of a direction in the plane.
float PlanarAngle(engine::Vec3 direction);

}  // namespace game
