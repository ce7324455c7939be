#pragma once

namespace engine {
class World;
}

namespace game {

struct GameServices;

// The scene that starts the game.
inline constexpr const char* kFirstScene = "Start";
// The home scene the battle returns to.
inline constexpr const char* kMainUIScene = "MainUI";

// Registers every scene of the game with the world. `services` must outlive the world.
void RegisterScenes(engine::World& world, const GameServices& services);

}  // namespace game
