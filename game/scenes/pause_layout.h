#pragma once

namespace engine {
class World;
}

namespace game {

class GameUI;

// The pause menu and, above it, the win-streak warning, each on a canvas of its own over the
// battle HUD, built hidden and handed to the hub.
void BuildPausePopups(engine::World& world, GameUI& ui);

}  // namespace game
