#pragma once

namespace engine {
class World;
}

namespace game {

class RewardScreen;

// The reward screen on a canvas of its own above the battle HUD, built hidden, with the ability
// chest and the win-streak gifts above it, each behind a dimmed backdrop of its own.
RewardScreen& BuildRewardScreen(engine::World& world);

}  // namespace game
