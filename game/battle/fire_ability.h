#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/battle/base_ability.h"

namespace game {

// A patch of fire on the road: every `fireRate` seconds (strictly more) it burns the ground
// enemies in its box for `damage`.
class FireAbility : public BaseAbility {
 public:
  float timeDetect() const { return timeDetect_; }

 protected:
  void FixedUpdate() override;

 private:
  // Carried over between uses, so a patch placed soon after the last can burn at once.
  float timeDetect_ = 0.0f;
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
