#pragma once

namespace engine {
class World;
}

namespace game {

// The scene that starts the game.
inline constexpr const char* kFirstScene = "Placeholder";

// Registers every scene of the game with the world.
void RegisterScenes(engine::World& world);

}  // namespace game
