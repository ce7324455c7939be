#pragma once

namespace engine {
class World;
}

namespace game {

class PopupReviveView;

// The revive offer on a canvas of its own above the reward screen's, built hidden.
PopupReviveView& BuildRevivePopup(engine::World& world);

}  // namespace game
