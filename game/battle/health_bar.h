#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// An enemy's health bar: hidden until the first hit, then a fill that shrinks and turns from
// green to red, kept above the enemy and upright after each frame.
class HealthBar : public engine::Component {
 public:
  // Scene data.
  engine::Vec3 offset{0.0f, 0.8f, 0.0f};
  engine::Ref<engine::SpriteRenderer> fillImage;
  engine::Color fullColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color lowColor{1.0f, 0.0f, 0.0f, 1.0f};

  // Full health and hidden.
  void Init(float maxHealth);
  // Shows the bar at health / maxHealth; hides it at 0 or below.
  void SetHealth(float health);
  float maxHealth() const { return maxHealth_; }
  float fraction() const { return fraction_; }
  bool shown() const;

 protected:
  void LateUpdate() override;

 private:
  void Show(bool shown);

  float maxHealth_ = 1.0f;
  float fraction_ = 1.0f;
};

}  // namespace game
