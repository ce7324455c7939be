#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/battle/base_tower.h"

namespace game {

// A volley of cannon balls, one from every muzzle of the level, all aimed at the point where
// the target stood when the shot began. The barrel squashes, fires, stretches and settles,
// on game time.
class CanonTower : public BaseTower {
 public:
  static constexpr float kSquashY = 0.85f;
  static constexpr float kStretchY = 1.05f;
  static constexpr float kRecoilSeconds = 0.1f;
  static constexpr double kMuzzleFlashSeconds = 0.5;

  bool volleyPending() const { return volleyPending_; }

 protected:
  void Fire() override;

 private:
  void AfterSquash();
  void LaunchVolley();
  engine::Routine HideVfx();

  bool volleyPending_ = false;
  engine::Ref<engine::GameObject> volleyTarget_;
  engine::Vec3 volleyPoint_;
};

}  // namespace game
