#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace engine {
class GameObject;
class UiImage;
class World;
}  // namespace engine

namespace game {

// Gives the renderer the sprite with this id from the world's render system. Without one (a
// headless run that never draws) the renderer keeps no sprite and the object still works.
void SetSprite(engine::World& world, engine::SpriteRenderer& renderer, std::string_view id);
// The same for an interface image; without a render system it keeps its plain colour.
void SetSprite(engine::World& world, engine::UiImage& image, std::string_view id);
// Rasterises the sprite with this id now, so that its first drawing costs nothing (sprites are
// otherwise rasterised as they are first drawn). Nothing without a render system.
void PrepareSprite(engine::World& world, std::string_view id);
// A new sprite renderer on `object` showing `id`, drawn in sorting layer `layer` at `order`.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view id, int layer,
                                  int order = 0);

}  // namespace game
