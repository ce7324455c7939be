#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/map_item_prefab.h"

namespace game {

// A road piece. Turns green while a deck ability is being aimed, to show where it may land.
class RoadItem : public MapItemPrefab {
 public:
  static constexpr engine::Color kAimColor{0.0f, 1.0f, 0.0f, 1.0f};

  engine::Ref<engine::SpriteRenderer> road;

  void ActiveGreaanArea(bool active) {
    if (engine::SpriteRenderer* surface = road.get()) {
      surface->SetColor(active ? kAimColor : engine::Color::White());
    }
  }
};

}  // namespace game
