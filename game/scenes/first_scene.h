#pragma once

namespace engine {
class World;
}

namespace game {

struct GameServices;

// The first scene: the objects that live for the whole run (the data store, the ad, shop and
// audio managers, the debug console), then the start-up screen. It is loaded once per run.
void BuildFirstScene(engine::World& world, const GameServices& services);

}  // namespace game
