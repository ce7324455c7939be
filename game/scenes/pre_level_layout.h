#pragma once

namespace engine {
class World;
}

namespace game {

class MainUI;

// The road into a battle, each popup on a canvas of its own above the level map, in the order
// they stack: the pre-level popup (towers, mini deck, win-streak gifts, play), the upgrade
// suggestion and the continue prompt. Fills the home shell's references to them.
void BuildPreLevelPopups(engine::World& world, MainUI& home);

}  // namespace game
