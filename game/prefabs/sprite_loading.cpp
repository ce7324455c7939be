#include "game/prefabs/sprite_loading.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace game {

void SetSprite(engine::World& world, engine::SpriteRenderer& renderer, std::string_view id) {
  if (auto* render = world.GetSystem<engine::RenderSystem>()) {
    renderer.SetSprite(render->sprites().Load(id));
  }
}

}  // namespace game
