#pragma once

namespace engine {
class World;
}

namespace game {

class DataFolderNotice;

// The "progress will not be saved" banner across the top of the first screen, on a canvas of
// its own above the start-up screen; hidden until its component decides.
DataFolderNotice& BuildDataFolderNotice(engine::World& world);

}  // namespace game
