#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class GameUI;

// The battle HUD on its "HUD" canvas: the resource bar, the top buttons, the wave banner, the
// ability bar, the wave-saved toast and the next-wave button, handed to the hub. Returns the
// parent of the next-wave markers, which lies under everything else.
engine::RectTransform& BuildHud(engine::World& world, GameUI& ui);

// A rectangle of the HUD canvas as the layout places it: anchored at `anchor` of the screen
// (0..1 each way, its pivot there), `offset` reference pixels from that point, `size` big.
struct HudReferenceRect {
  engine::Vec2 anchor;
  engine::Vec2 offset;
  engine::Vec2 size;
};
// The band the HUD reserves at the top of the screen through a battle: the resource bar (with
// the skull plate in a dungeon) and the top buttons. Map objects the player must see or press
// stay clear of it. (The next-wave button at the bottom lies under the markers by design.)
std::vector<HudReferenceRect> HudReservedRects(bool dungeon);

}  // namespace game
