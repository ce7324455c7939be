#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace game {

// The level editor's scene; no code of the game loads it (--scene LevelDesign does).
inline constexpr const char* kLevelDesignScene = "LevelDesign";

// Builds the editor over the map background: grid, camera, palette, tools, paths and the name
// popup. Maps are saved into and opened from `configFolder`'s maps folder (none: no saving).
void BuildLevelDesignScene(engine::World& world, const std::filesystem::path& configFolder);

}  // namespace game
