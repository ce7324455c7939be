#pragma once

namespace game {

// How projectiles, deck abilities and consumables act on an enemy.
class IKillable {
 public:
  virtual ~IKillable() = default;
  virtual void TakeDamge(float damage) = 0;
  virtual void SlowEffect(float slowPercent, float duration) = 0;
  // Back to the start of the path.
  virtual void ReStart() = 0;
};

}  // namespace game
