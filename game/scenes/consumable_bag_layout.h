#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class PanelConsumableAbility;

// The consumables bag just right of the ability bar `bar`: the bag button with its potion
// count, lockout bar and lock, the guide button on its corner, and above it the column that
// the items are made into at set-up, with the pointer that joins the open column to the bag.
PanelConsumableAbility& BuildConsumableBag(engine::World& world, engine::RectTransform& bar);

}  // namespace game
