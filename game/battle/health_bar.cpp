#include "game/battle/health_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"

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
  engine::Transform& own = transform();
  engine::Transform* parent = own.parent();
  if (parent == nullptr) return;
  // Above the enemy by `offset` and upright is one fixed pose in the enemy's own frame, whatever
  // its position: it is worked out again only once the enemy (or what it stands under) turned or
  // was scaled, the offset changed or something else moved the bar. On a straight road an enemy
  // neither turns nor changes its scale.
  const engine::Transform* above = parent->parent();
  const Placement now{offset, parent->localRotation(), parent->localScale()};
  if (placed_ && now == placement_ && own.changeStamp() == ownStamp_ &&
      (above == nullptr || above->chainChangeStamp() <= placedAt_)) {
    return;
  }
  own.SetLocalPosition(parent->InverseTransformVector(offset));
  own.SetRotation(0.0f);
  placement_ = now;
  ownStamp_ = own.changeStamp();
  placedAt_ = engine::Transform::LatestStamp();
  placed_ = true;
}

}  // namespace game
