#pragma once

#include <cstdint>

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

  // The offset and the enemy's turn and scale the bar was last placed for; the bar's own stamp
  // then, and the latest stamp of that moment (what the enemy stands under has not changed since).
  struct Placement {
    engine::Vec3 offset{};
    float rotation = 0.0f;
    engine::Vec3 scale{};
    bool operator==(const Placement&) const = default;
  };

  float maxHealth_ = 1.0f;
  float fraction_ = 1.0f;
  Placement placement_;
  std::uint64_t ownStamp_ = 0;
  std::uint64_t placedAt_ = 0;
  bool placed_ = false;
};

}  // namespace game
