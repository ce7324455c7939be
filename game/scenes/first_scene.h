#pragma once

namespace engine {
class World;
}

namespace game {

struct GameServices;

// The first scene: the objects that live for the whole run (the data store, the ad, shop and
// audio managers) and, until the start-up screen exists, nothing else.
void BuildFirstScene(engine::World& world, const GameServices& services);

}  // namespace game
