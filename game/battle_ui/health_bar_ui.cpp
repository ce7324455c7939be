#include "game/battle_ui/health_bar_ui.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/invariant_format.h"

namespace game {

void HealthBarUI::InitView() {
  if (!targetCamera) targetCamera = engine::Camera::main(world());
  FaceCamera();
}

void HealthBarUI::SetHealth(float health, float maxHealth) {
  const float shown = std::max(health, 0.0f);
  value_ = maxHealth > 0.0f ? std::min(shown / maxHealth, 1.0f) : 0.0f;
  if (engine::WorldText* text = healthText.get()) text->SetText(engine::FormatShortest(shown));
  if (engine::SpriteRenderer* fill = healthSlider.get()) {
    engine::Transform& t = fill->transform();
    const engine::Vec3 scale = t.localScale();
    t.SetLocalScale({value_, scale.y, scale.z});
  }
  FaceCamera();
}

// Cameras here look straight down the z axis and never turn, so facing one is lying square to
// the screen: no turn in the world, whatever the parents do.
void HealthBarUI::FaceCamera() {
  const engine::Camera* camera = targetCamera.get();
  transform().SetRotation(camera == nullptr ? 0.0f : camera->transform().rotation());
}

}  // namespace game
