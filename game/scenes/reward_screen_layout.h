#pragma once

namespace engine {
class World;
}

namespace game {

class PopupReviveView;
class RewardScreen;

// The reward screen on a canvas of its own above the battle HUD, built hidden.
RewardScreen& BuildRewardScreen(engine::World& world);
// The revive offer on the same kind of canvas, built hidden.
PopupReviveView& BuildRevivePopup(engine::World& world);

}  // namespace game
