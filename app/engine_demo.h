#pragma once

namespace engine {
class World;
}

namespace app {

// The engine's own demo scene, no game content: a few hundred moving sprites from one atlas,
// scrolling and coloured lines, and colliders that react to presses (a punch and an ice tint).
// Tests and the render benchmark use it.
inline constexpr const char* kEngineDemoScene = "engine-demo";
inline constexpr int kEngineDemoMovers = 300;

void RegisterEngineDemo(engine::World& world);

}  // namespace app
