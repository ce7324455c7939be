#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"

namespace game {

// A buildable spot of the map. Open, it shows its flag and takes presses; closed (a tower
// stands on it), it shows nothing and presses reach the tower above it.
class TowerZone : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::GameObject> flag;
  engine::Ref<engine::Collider2D> collider;

  bool IsActive() const { return isActive_; }
  void SetActive(bool active);

 private:
  bool isActive_ = true;
};

}  // namespace game
