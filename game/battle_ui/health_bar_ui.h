#pragma once

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/battle/health_view.h"

namespace game {

// A world-space health bar of the hit-detection kit: a fill and the number, lying parallel to
// the screen of the camera it faces.
class HealthBarUI : public HealthView {
 public:
  // Scene data; the main camera when none is set.
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<engine::WorldText> healthText;
  // The bar's fill, pivoted at its left edge: its x scale is the bar's value from 0 to 1.
  engine::Ref<engine::SpriteRenderer> healthSlider;

  void InitView() override;
  // Shows max(health, 0) as text and max(health, 0) / maxHealth as the fill; a maximum of 0
  // or below shows an empty bar.
  void SetHealth(float health, float maxHealth) override;
  float value() const { return value_; }

 private:
  void FaceCamera();

  float value_ = 0.0f;
};

}  // namespace game
