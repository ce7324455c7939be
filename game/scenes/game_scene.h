#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kGameScene = "Game";

// The battle scene: camera, background, the battle's managers wired to the orchestrator, the
// pools, the map palette and the interface hub with its loading screen. The level comes from
// the data store's current level.
void BuildGameScene(engine::World& world);

}  // namespace game
