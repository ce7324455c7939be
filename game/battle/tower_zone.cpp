/*
 * Opens or closes a zone by switching its state, flag and collider together.
 */
#include "game/battle/tower_zone.h"

namespace game {

void TowerZone::SetActive(bool active) {
  isActive_ = active;
  if (engine::GameObject* marker = flag.get()) marker->SetActive(active);
  if (engine::Collider2D* area = collider.get()) area->SetEnabled(active);
}

}  // namespace game
