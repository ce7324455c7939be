/*
 * Ties each scene name to the function that builds it. The first scene and the level design scene
 * also need the services, so lambdas hold those by reference and give both builders the world-only
 * signature Register takes.
 */
#include "game/scenes/scene_list.h"

#include "engine/core/world.h"
#include "game/scenes/first_scene.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/level_design_scene.h"
#include "game/scenes/main_ui_layout.h"
#include "game/services/game_services.h"

namespace game {

void RegisterScenes(engine::World& world, const GameServices& services) {
  world.scenes().Register(kFirstScene,
                          [&services](engine::World& w) { BuildFirstScene(w, services); });
  world.scenes().Register(kGameScene, BuildGameScene);
  world.scenes().Register(kMainUIScene, BuildMainUIScene);
  world.scenes().Register(kLevelDesignScene, [&services](engine::World& w) {
    BuildLevelDesignScene(w, services.configFolder);
  });
}

}  // namespace game
