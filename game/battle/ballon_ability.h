#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/battle/base_ability.h"

namespace game {

// A balloon over the road: every `fireRate` seconds it looks for a ground enemy in its box and
// drops a bomb on it; the bomb falls for 0.8 s and blasts every enemy within `areaDamage` of
// the balloon (not of the bomb). Fruitless searches repeat every half second.
class BallonAbility : public BaseAbility {
 public:
  // The rules fix the drop's fall time, the retry after a fruitless search, the bomb's
  // swell on the way down and how long the explosion shows (game seconds).
  static constexpr float kFallSeconds = 0.8f;
  static constexpr float kSearchRetrySeconds = 0.5f;
  static constexpr float kSwellScale = 1.1f;
  static constexpr float kSwellSeconds = 0.2f;
  static constexpr float kLandingScale = 0.6f;
  static constexpr double kExplosionSeconds = 1.0;

  // Template data.
  engine::Ref<engine::GameObject> BulletBallon;  // the bomb
  engine::Ref<engine::GameObject> firePosition;  // where a drop starts
  engine::Ref<engine::GameObject> explosionParticle;
  engine::Ref<engine::GameObject> fuseParticle;
  engine::Ref<engine::SpriteRenderer> bomoSprite;

  void Active(engine::Vec2 position) override;

  float timeDetect() const { return timeDetect_; }
  bool isFire() const { return isFire_; }
  bool canDetect() const { return canDetect_; }
  engine::Vec2 targetPosition() const { return targetPosition_; }

 protected:
  void FixedUpdate() override;

 private:
  void Search();
  void Drop();
  void Blast();
  engine::Routine Explosion();
  // The bomb waiting under the balloon: sprite and fuse on, the blast off, the bomb hidden.
  void ResetBomb();

  // Carried over between uses, so a balloon placed soon after the last can drop at once.
  float timeDetect_ = 0.0f;
  engine::Vec2 targetPosition_;
  bool isTarget_ = false;
  float speedWithTime_ = 0.0f;
  bool isFire_ = false;
  bool canDetect_ = true;
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
