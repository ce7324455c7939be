#include "game/scenes/scene_list.h"

#include "engine/core/world.h"

namespace game {

void RegisterScenes(engine::World& world) {
  // Stands in for the start-up screen until the home screens exist: an empty scene.
  world.scenes().Register(kFirstScene, [](engine::World&) {});
}

}  // namespace game
