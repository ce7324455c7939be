#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/battle/map_loader.h"
#include "game/data/config/map_data.h"
#include "game/data/shared/singleton_base.h"
#include "game/editor/editor_message.h"
#include "game/editor/map_tools_type.h"

namespace game {

class GridManager;
class PathPointManager;
class PathTools;
class PopupMapName;
class Tile;

enum class MapSaveOutcome : std::uint8_t {
  Saved,
  // A map of that name exists: saving again with the replace flag overwrites it.
  NeedsConfirm,
  // Nothing was written; the messages say why.
  Refused,
};

struct MapSaveReport {
  MapSaveOutcome outcome = MapSaveOutcome::Refused;
  std::vector<EditorMessage> messages;
};

// The level editor's controller: a tapped tile is selected and the palette opens; a palette
// button puts a map object on it, the tools turn or delete it. Saving assembles the scene into
// a MapData, checks it with the configuration's map rules and writes it as maps/<name>.json of
// the configuration folder, which a level then names as its map. Opening does the reverse.
class MapEditor : public SingletonBase<MapEditor> {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> ObjectMapButtons;
  // One template per placeable kind: the battle's map item templates.
  std::vector<MapLoader::MapItemTemplate> placeablePrefabs;
  engine::Ref<engine::GameObject> parentMapItems;
  engine::Ref<engine::Button> saveLevel;
  engine::Ref<PopupMapName> popupMapName;
  engine::Ref<engine::GameObject> parentTile;
  engine::Ref<GridManager> gridManager;
  engine::Ref<PathPointManager> pathPointManager;
  // The path tools: while one of them is on, taps belong to paths, not tiles.
  engine::Ref<PathTools> pathTools;
  // The line that tells the designer what the last save or open did.
  engine::Ref<engine::Label> statusText;
  // Where maps are saved and opened; empty: nowhere, and saving says so.
  std::filesystem::path configFolder;
  // The only layers that take presses while the editor is open: its tiles'.
  engine::LayerMask pressLayers = 0;

  std::optional<MapItemType> selectedPrefab;
  engine::Ref<Tile> selectedTile;
  engine::Vec3 scaleOrginalTile;

  // A tile was pressed: it becomes the selection (grown by kSelectedScale) and the palette
  // opens, unless the press was over the interface or a path tool is on.
  void PlaceOnTile(Tile& tile);
  void DeselectTile();
  void SelectPrefab(MapItemType type);
  void ToolsClick(MapToolsType tool);
  void ShowObjectMapButtons(bool show);
  void OnSaveLevelClick();
  // The scene as a map: the paths, the map objects standing under the parent in hierarchy
  // order, the background's scale.
  MapData AssembleMap() const;
  // Assembles, checks and writes maps/<mapName>.json atomically. An existing file is replaced
  // only with `replaceExisting`.
  MapSaveReport SaveLevel(const std::string& mapName, bool replaceExisting = false);
  // Replaces the scene's map objects and paths with the map's.
  void BuildMapFromData(const MapData& data);
  // Reads maps/<mapName>.json of the configuration folder and builds it; the reasons when it
  // cannot (nothing changes then).
  std::vector<EditorMessage> OpenMap(const std::string& mapName);
  // The tile whose centre is `position`, shown or hidden; null when none is.
  Tile* GetTile(engine::Vec3 position) const;
  bool IsPointerOverUIObject() const;
  void ShowStatus(const EditorMessage& message);

  static constexpr float kSelectedScale = 1.2f;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  const MapLoader::MapItemTemplate* FindTemplate(MapItemType type) const;
  void RemoveMapObjects();
  void PlacePaletteAwayFrom(const Tile& tile);

  std::optional<engine::LayerMask> previousPressMask_;
  bool statusShown_ = false;
};

}  // namespace game
