#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/physics/physics_types.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

// Strikes every hurt box within `radius` at most once per `fireRate` seconds of game time,
// through the physics engine's sphere overlap on `hurtboxLayer`. Part of the stand-alone
// hit-detection kit.
class Hitbox : public engine::Component {
 public:
  float radius = 1.0f;
  float damageAmount = 0.0f;
  // Seconds between two strikes.
  float fireRate = 0.0f;
  // Scene data.
  engine::LayerMask hurtboxLayer = 0;

  // Starts striking with these values; the first strike comes after `fireRate` seconds.
  void Init(float damage, float reach, float interval);
  void ActiveAttacking(bool active) { isAtacking_ = active; }
  bool isAtacking() const { return isAtacking_; }

  // Raised once for every collider a strike finds, whether its hurt box took the hit or not.
  engine::Event<> OnHit;

 protected:
  void FixedUpdate() override;

 private:
  void DetectHurtboxes();

  // Seconds since the last strike that found something.
  float time_ = 0.0f;
  bool isAtacking_ = false;
  // Reused by every strike.
  std::vector<engine::Collider2D*> found_;
  std::vector<engine::Ref<engine::GameObject>> targets_;
};

}  // namespace game
