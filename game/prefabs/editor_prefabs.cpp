#include "game/prefabs/editor_prefabs.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/editor/editor_layers.h"
#include "game/editor/tile.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

void AddSprite(engine::GameObject& root, const char* sprite, int layer, int order = 0) {
  auto& renderer = root.AddComponent<engine::SpriteRenderer>();
  SetSprite(root.world(), renderer, sprite);
  renderer.SetSortingLayer(layer);
  renderer.SetSortingOrder(order);
}

}  // namespace

void RegisterEditorPrefabs(engine::World& world) {
  auto& templates = world.templates();
  // A white square one unit wide (the grid's tile size) that takes presses on the tile layer.
  templates.Register(kEditorTileTemplate, [](engine::GameObject& root) {
    AddSprite(root, "editor/tile", kTileSorting);
    root.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
    root.SetLayer(kTileLayer);
    root.AddComponent<Tile>();
  });
  // A circle of radius 0.3 on each point; the start marker above the points.
  templates.Register(kEditorPathPointTemplate, [](engine::GameObject& root) {
    AddSprite(root, "editor/path_point", kPathSorting, 1);
  });
  templates.Register(kEditorStartMarkerTemplate, [](engine::GameObject& root) {
    AddSprite(root, "editor/start_marker", kPathSorting, 2);
  });
}

}  // namespace game
