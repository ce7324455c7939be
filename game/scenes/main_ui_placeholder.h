#pragma once

namespace engine {
class World;
}

namespace game {

// Stands in for the home scene until it is built: a title and a button that plays the level
// the battle came from again.
void BuildMainUIPlaceholder(engine::World& world);

}  // namespace game
