#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/battle/base_ability.h"

namespace game {

// A portal on the road: every half second it sends every enemy in its box, walking or flying,
// back to the start of its path.
class PortalAbility : public BaseAbility {
 public:
  // The rules fix the portal's cadence.
  static constexpr float kSendBackSeconds = 0.5f;

  void Init(AbilityType abilityType, float duration, float coolDown, float damage,
            float slowPercent, float fireRate, float areaDamage) override;
  void Deactive() override;

  engine::Vec2 boxSize() const { return boxSize_; }

 protected:
  void FixedUpdate() override;

 private:
  engine::Vec2 boxSize_;
  float timeDetect_ = 0.0f;
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
