/*
 * Loads sprites by id through the world's render system and hands them to renderers and interface
 * images. The system is looked up on each call, and loading is skipped when there is none.
 */
#include "game/prefabs/sprite_loading.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_image.h"

namespace game {

void SetSprite(engine::World& world, engine::SpriteRenderer& renderer, std::string_view id) {
  if (auto* render = world.GetSystem<engine::RenderSystem>()) {
    renderer.SetSprite(render->sprites().Load(id));
  }
}

void SetSprite(engine::World& world, engine::UiImage& image, std::string_view id) {
  if (auto* render = world.GetSystem<engine::RenderSystem>()) {
    image.SetSprite(render->sprites().Load(id));
  }
}

void PrepareSprite(engine::World& world, std::string_view id) {
  if (auto* render = world.GetSystem<engine::RenderSystem>()) {
    engine::SpriteStore& sprites = render->sprites();
    // Called for its side effect: asking for the pixel rectangle forces the rasterising, which
    // Load alone leaves for later. The result is dropped on purpose.
    sprites.pixelRect(sprites.Load(id));
  }
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view id, int layer,
                                  int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  SetSprite(object.world(), renderer, id);
  renderer.SetSortingLayer(layer);
  renderer.SetSortingOrder(order);
  return renderer;
}

}  // namespace game
