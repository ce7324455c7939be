#pragma once

#include "engine/core/math.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class AbilitySlot;
class MainUI;

// The road into a battle, each popup on a canvas of its own above the level map, in the order
// they stack: the pre-level popup (towers, mini deck, win-streak gifts, play), the upgrade
// suggestion and the continue prompt. Fills the home shell's references to them.
void BuildPreLevelPopups(engine::World& world, MainUI& home);

// One deck slot `index` under `row` at `offset`: its back, the ability's icon and the lock face
// with the price; the pre-level popup's mini deck and the upgrade screen's deck tab share it.
AbilitySlot& BuildAbilitySlot(engine::World& world, engine::RectTransform& row, int index,
                              engine::Vec2 offset);

}  // namespace game
