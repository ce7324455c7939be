#pragma once

namespace engine {
class World;
}

namespace game {

class MainUI;

// The home's progress screens, wired into `home`: the two hidden cheat tap areas in the top
// corners of its safe area, the rating prompt, the missions popup, the guide menu and pages, the
// settings screen, and the mission toast above them all, each popup on a canvas of its own.
void BuildHomeProgress(engine::World& world, MainUI& home);

}  // namespace game
