#pragma once

namespace engine {
class World;
}

namespace game {

// Template names of the level editor's own objects.
inline constexpr const char* kEditorTileTemplate = "EditorTile";
inline constexpr const char* kEditorPathPointTemplate = "EditorPathPoint";
inline constexpr const char* kEditorStartMarkerTemplate = "EditorStartMarker";

// Registers the editor's tile, path point and start marker.
void RegisterEditorPrefabs(engine::World& world);

}  // namespace game
