#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/battle/base_ability.h"

namespace game {

// A slow zone on the road: every `interval` seconds it slows the ground enemies in its box by
// `slowPercent` for two seconds, so an enemy that leaves stays slowed a while.
class SlowZoneAbility : public BaseAbility {
 public:
  // How long each application of the slow lasts (the rules fix it).
  static constexpr float kSlowSeconds = 2.0f;

  // Template data: seconds between two applications.
  float interval = 0.5f;

  void Active(engine::Vec2 position) override;
  void Deactive() override;

 protected:
  void FixedUpdate() override;

 private:
  float timeRate_ = 0.0f;
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
