#pragma once

namespace engine {
class World;
}

namespace game {

class RewardScreen;

// The reward screen on a canvas of its own above the battle HUD, built hidden.
RewardScreen& BuildRewardScreen(engine::World& world);

}  // namespace game
