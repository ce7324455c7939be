#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/data/config/enumerations.h"

namespace game {

// One level visual of a tower: the part that turns, the muzzle points and their flashes.
class SingleWeaponLevel : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::GameObject> weapon;
  ProjectileType projectileType = ProjectileType::None;
  std::vector<engine::Ref<engine::GameObject>> firePosition;
  // One muzzle flash per fire position; missing entries show nothing.
  std::vector<engine::Ref<engine::GameObject>> vfx;

  engine::GameObject* Weapon() const { return weapon.get(); }
  ProjectileType GetProjectileType() const { return projectileType; }
  const std::vector<engine::Ref<engine::GameObject>>& FirePosition() const { return firePosition; }
  const std::vector<engine::Ref<engine::GameObject>>& Vfx() const { return vfx; }

  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
};

}  // namespace game
