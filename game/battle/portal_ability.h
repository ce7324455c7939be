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

 protected:
  void FixedUpdate() override;

 private:
  float timeDetect_ = 0.0f;
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
