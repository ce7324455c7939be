#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class AbilityPanel;

// The ability bar along the bottom of the battle HUD: the energy bar over a row for the deck's
// buttons (made from their template when the deck is set), and the consumables bag at its right.
// `hud` is the HUD canvas's root.
AbilityPanel& BuildAbilityBar(engine::World& world, engine::RectTransform& hud);

}  // namespace game
