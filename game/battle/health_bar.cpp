#include "game/battle/health_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/battle/plain_pose.h"

namespace game {

void HealthBar::Init(float maxHealth) {
  maxHealth_ = maxHealth;
  fraction_ = 1.0f;
  Show(false);
}

void HealthBar::SetHealth(float health) {
  Show(true);
  fraction_ = maxHealth_ > 0.0f ? std::clamp(health / maxHealth_, 0.0f, 1.0f) : 0.0f;
  if (engine::SpriteRenderer* fill = fillImage.get()) {
    fill->SetColor(engine::Lerp(lowColor, fullColor, fraction_));
    // The fill is pivoted at its left edge, so scaling x empties it towards the left.
    engine::Transform& t = fill->transform();
    const engine::Vec3 scale = t.localScale();
    t.SetLocalScale({fraction_, scale.y, scale.z});
  }
  if (health <= 0.0f) Show(false);
}

bool HealthBar::shown() const {
  return gameObject().activeSelf();
}

void HealthBar::Show(bool shown) {
  gameObject().SetActive(shown);
}

void HealthBar::LateUpdate() {
  engine::Transform* parent = transform().parent();
  if (parent == nullptr) return;
  // The enemy's position, read as its walk writes it (under the plain enemy parent, its local).
  transform().SetPosition(PlainPose::PositionOf(*parent) + offset);
  transform().SetRotation(0.0f);
}

}  // namespace game
