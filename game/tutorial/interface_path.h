#pragma once

#include <string_view>

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

// The interface element a step record names by path from a root object of the scene
// ("HUD/AbilityBar"); null, logged, when there is none. An empty path names nothing.
engine::RectTransform* FindInterface(const engine::World& world, std::string_view path);

}  // namespace game
