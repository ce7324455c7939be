#pragma once

namespace engine {
class World;
}

namespace game {

class GridManager;
class MapEditor;
class PathTools;

// The editor's interface: the save button, the grid's show/hide and resize buttons, the path
// tools, the status line, the palette (tools and one button per map item kind) and the name
// popup, wired into the editor's components.
void BuildLevelDesignLayout(engine::World& world, MapEditor& editor, GridManager& grid,
                            PathTools& tools);

}  // namespace game
