#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/battle/base_ability.h"

namespace game {

// A dynamite stick: lies on the road with its fuse burning for `duration`, then blasts the
// ground enemies within `areaDamage` once and shows its explosion for two more game seconds.
class DinamitAbility : public BaseAbility {
 public:
  // How long the explosion stays before the stick hides (game seconds).
  static constexpr double kExplosionSeconds = 2.0;

  // Template data.
  engine::Ref<engine::GameObject> explosion;
  engine::Ref<engine::GameObject> fuse;
  engine::Ref<engine::SpriteRenderer> dinamitImage;

  void Init(AbilityType abilityType, float duration, float coolDown, float damage,
            float slowPercent, float fireRate, float areaDamage) override;
  void Active(engine::Vec2 position) override;
  // Always blasts and sounds, also when a restart or reload ends every ability.
  void Deactive() override;

 private:
  void ShowStick(bool stick);
  engine::Routine Explode(std::uint64_t use, engine::CancellationToken token);

  // Counts placements, so an explosion's end belongs to the use that started it: a stick
  // placed again within its two seconds is not hidden mid-fuse by the old end.
  std::uint64_t use_ = 0;
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
