#pragma once

#include "engine/core/ref.h"
#include "game/battle/base_enemy.h"
#include "game/battle/base_projectile.h"

namespace game {

// A homing arrow: follows the enemy it was fired at and damages it on arrival; returns to its
// pool without damage once that enemy dies, is sent back to its path start or leaves the field.
class ArcherProjectile : public BaseProjectile {
 public:
  // Nearer than this to its target, the arrow hits.
  static constexpr float kHitDistance = 0.2f;

  void Init(engine::Ref<engine::GameObject> target, float damage, float areaDamage) override;
  bool isFire() const { return isFire_; }

 protected:
  void FixedUpdate() override;

 private:
  bool isFire_ = false;
  engine::Ref<BaseEnemy> enemy_;
};

}  // namespace game
