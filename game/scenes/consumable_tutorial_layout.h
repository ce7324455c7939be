#pragma once

namespace engine {
class World;
}

namespace game {

class PopupTutorialConsumableAbility;

// The explanation of the consumables on a canvas of its own above the potion exchange's: a
// panel with the page's title, its three pictures (before, the consumable's badge, after) with
// arrows between, its description, the paging buttons and the close button. Hidden at start.
PopupTutorialConsumableAbility& BuildConsumableTutorialPopup(engine::World& world);

}  // namespace game
