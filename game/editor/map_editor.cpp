/*
 * Lets the designer fill tiles with map objects and saves and opens the result as map files.
 * PlaceOnTile selects a tile and opens the palette, SelectPrefab or ToolsClick then acts on that
 * tile, and selectedTile with scaleOrginalTile carries the state between them. The scene is the
 * working copy: SaveLevel has AssembleMap read it into a MapData, checks that and writes it, while
 * OpenMap loads a file and hands its data to BuildMapFromData, which clears the scene and refills
 * it. Awake sets the press mask to pressLayers until OnDestroy gives the old mask back.
 */
#include "game/editor/map_editor.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/battle/map_item_prefab.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/config/config_loader.h"
#include "game/data/config/config_validator.h"
#include "game/data/config/config_writer.h"
#include "game/editor/grid_manager.h"
#include "game/editor/map_item_rotation.h"
#include "game/editor/path_point_builder.h"
#include "game/editor/path_point_manager.h"
#include "game/editor/path_tools.h"
#include "game/editor/popup_map_name.h"
#include "game/editor/tile.h"
#include "platform/storage/file_storage.h"

namespace game {

namespace {

// Two positions are the same tile centre when they are this close (squared world units).
constexpr float kSameCentre = 1e-10f;

}  // namespace

void MapEditor::Awake() {
  ShowObjectMapButtons(false);
  if (PopupMapName* popup = popupMapName.get()) popup->InitView();
  BindClick(saveLevel, *this, &MapEditor::OnSaveLevelClick);
  if (auto* physics = world().GetSystem<engine::Physics2D>()) {
    previousPressMask_ = physics->pressMask();
    physics->SetPressMask(pressLayers);
  }
}

void MapEditor::Start() {
  // A map opened before the first frame has said so already.
  if (statusShown_) return;
  if (configFolder.empty()) {
    ShowStatus({editor_text::kNoConfigFolder, {}});
  } else {
    ShowStatus({editor_text::kReady, {(configFolder / kMapsFolder).string()}});
  }
}

void MapEditor::OnDestroy() {
  // Unset when Awake found no physics module: then nothing was replaced and nothing may be written
  // back.
  if (!previousPressMask_) return;
  if (auto* physics = world().GetSystem<engine::Physics2D>()) {
    physics->SetPressMask(*previousPressMask_);
  }
}

bool MapEditor::IsPointerOverUIObject() const {
  const engine::UiSystem* ui = world().GetSystem<engine::UiSystem>();
  const engine::Input* input = world().GetSystem<engine::Input>();
  // The interface module reads the pointer after the press is dispatched, so ask it about
  // where the pointer is now rather than where it last saw it.
  if (ui != nullptr && input != nullptr) return ui->IsOverUi(input->pointerPosition());
  // With no input module there is no current position to ask about, so the interface's last known
  // one has to do.
  return ui != nullptr && ui->IsPointerOverUi();
}

void MapEditor::PlaceOnTile(Tile& tile) {
  if (IsPointerOverUIObject()) return;
  if (const PathTools* tools = pathTools.get(); tools != nullptr && tools->active()) return;
  // Must run before the scale is stored below: selecting the same tile twice would otherwise
  // record its enlarged scale as the original, and the tile would grow with each press.
  if (selectedTile) DeselectTile();
  ShowObjectMapButtons(true);
  PlacePaletteAwayFrom(tile);
  selectedTile = &tile;
  scaleOrginalTile = tile.transform().localScale();
  tile.transform().SetLocalScale(scaleOrginalTile * kSelectedScale);
}

void MapEditor::DeselectTile() {
  Tile* tile = selectedTile.get();
  if (tile == nullptr) return;
  tile->transform().SetLocalScale(scaleOrginalTile);
  selectedTile = nullptr;
}

const MapLoader::MapItemTemplate* MapEditor::FindTemplate(MapItemType type) const {
  for (const MapLoader::MapItemTemplate& entry : placeablePrefabs) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

// With a tile selected, the type is placed there at once and both selections end; with none, it
// stays in selectedPrefab. An unknown type clears an earlier choice and closes the palette but
// leaves the tile selected.
void MapEditor::SelectPrefab(MapItemType type) {
  const MapLoader::MapItemTemplate* entry = FindTemplate(type);
  if (entry == nullptr) {
    engine::Log::Error("the editor has no template for map items of type {}",
                       static_cast<int>(type));
  }
  selectedPrefab = entry == nullptr ? std::nullopt : std::optional(type);
  if (Tile* tile = selectedTile.get(); tile != nullptr && entry != nullptr) {
    tile->PlaceObject(entry->name, parentMapItems.get(), Quaternion{});
    DeselectTile();
    selectedPrefab.reset();
  }
  ShowObjectMapButtons(false);
}

void MapEditor::ToolsClick(MapToolsType tool) {
  switch (tool) {
    case MapToolsType::Delete:
      ShowObjectMapButtons(false);
      if (Tile* tile = selectedTile.get()) {
        tile->RemovePlaceObject();
        DeselectTile();
        selectedPrefab.reset();
      }
      break;
    case MapToolsType::Rotate:
      if (Tile* tile = selectedTile.get()) tile->RotatePlaceObject();
      break;
  }
}

void MapEditor::ShowObjectMapButtons(bool show) {
  if (engine::GameObject* palette = ObjectMapButtons.get()) palette->SetActive(show);
}

void MapEditor::PlacePaletteAwayFrom(const Tile& tile) {
  engine::GameObject* palette = ObjectMapButtons.get();
  const engine::Camera* camera = engine::Camera::main(world());
  if (palette == nullptr || camera == nullptr) return;
  auto* rect = palette->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  // The palette opens on the half of the screen away from the tile, so it never hides the
  // tile it is filling.
  const float screenX = camera->WorldToScreen(tile.transform().position().xy()).x;
  // On a view 1920 pixels wide a tile at 1200 is past 960, so the palette goes to the left edge;
  // one at 500, or exactly at 960, sends it to the right.
  const bool onLeft = screenX > static_cast<float>(camera->pixelWidth()) * 0.5f;
  const engine::Vec2 anchor{onLeft ? 0.0f : 1.0f, rect->anchorMin().y};
  if (anchor == rect->anchorMin()) return;
  const engine::Vec2 offset = rect->anchoredPosition();
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  // The offset counts from the anchored edge, so its sign has to point inwards: 40 on the left
  // becomes -40 on the right.
  rect->SetAnchoredPosition({onLeft ? std::abs(offset.x) : -std::abs(offset.x), offset.y});
}

void MapEditor::OnSaveLevelClick() {
  if (PopupMapName* popup = popupMapName.get()) popup->Show();
}

// Reads only what stands in the scene now. Items are direct children of parentMapItems, on a tile
// or free, and inactive ones are left out. The position is in world space and the scale is local,
// the same pair BuildMapFromData sets again. Without a path manager, item parent or grid, that
// part of the map keeps its default.
MapData MapEditor::AssembleMap() const {
  MapData map;
  if (const PathPointManager* paths = pathPointManager.get()) {
    for (PathPointBuilder* path : paths->GetPathBuilders())
      map.PathsList.push_back(path->GetPaths());
  }
  if (const engine::GameObject* parent = parentMapItems.get()) {
    for (const engine::Transform* child : parent->transform().children()) {
      const engine::GameObject& object = child->gameObject();
      const MapItemPrefab* item = object.GetComponent<MapItemPrefab>();
      if (item == nullptr || !object.activeInHierarchy()) continue;
      map.mapItems.push_back({object.transform().position(), MapItemRotation::Read(object),
                              item->GetMapItemType(), object.transform().localScale()});
    }
  }
  if (const GridManager* grid = gridManager.get()) map.backgroundScale = grid->GetBackgroundScale();
  return map;
}

// The checks run from the name, which becomes the file name, to the finished map, and each failing
// stage returns before anything is written. Missing starts are collected over all paths, so one
// attempt names them all. The outcome is set only for NeedsConfirm and Saved; a report left
// without either carries the reasons in its messages.
MapSaveReport MapEditor::SaveLevel(const std::string& mapName, bool replaceExisting) {
  MapSaveReport report;
  if (!IsConfigId(mapName)) {
    report.messages.push_back({editor_text::kNameInvalid, {mapName}});
    return report;
  }
  if (configFolder.empty()) {
    report.messages.push_back({editor_text::kNoConfigFolder, {}});
    return report;
  }
  // A path without a start marker has nowhere to show its next-wave marker.
  if (const PathPointManager* paths = pathPointManager.get()) {
    for (const PathPointBuilder* path : paths->GetPathBuilders()) {
      if (!path->hasStart()) {
        report.messages.push_back({editor_text::kPathNoStart, {path->gameObject().name()}});
      }
    }
  }
  if (!report.messages.empty()) return report;

  const MapData map = AssembleMap();
  const std::string file = MapFileName(mapName);
  for (const ConfigError& error : ValidateMapData(map, file))
    report.messages.push_back({editor_text::kMapBroken, {error.ToString()}});
  if (!report.messages.empty()) return report;

  platform::FileStorage storage(configFolder);
  // Asked last, so that only a map that passed the checks leads to the question; a call with
  // replaceExisting set skips it.
  if (!replaceExisting && storage.Exists(file)) {
    report.outcome = MapSaveOutcome::NeedsConfirm;
    report.messages.push_back({editor_text::kMapExists, {file}});
    return report;
  }
  if (const platform::Status written = storage.Replace(file, MapFileText(map)); !written) {
    report.messages.push_back({editor_text::kSaveFailed, {file, written.error().message}});
    return report;
  }
  report.outcome = MapSaveOutcome::Saved;
  report.messages.push_back({editor_text::kSaved, {file}});
  ShowStatus(report.messages.back());
  return report;
}

void MapEditor::RemoveMapObjects() {
  DeselectTile();
  if (engine::GameObject* parent = parentMapItems.get()) DestroyMapItems(*parent);
}

void MapEditor::BuildMapFromData(const MapData& data) {
  RemoveMapObjects();
  // The paths go too: a second load must not add its paths to the first one's.
  if (PathPointManager* paths = pathPointManager.get()) paths->RemoveAllPaths();
  // Before the items: GetTile compares with tile centres, and these move with the background.
  // Stretched from 18 to 19.8 around the origin with tiles of 1, the first centre goes from -8.5
  // to -9.4, so an item saved there would miss the old grid.
  if (GridManager* grid = gridManager.get()) grid->SetScaleBackground(data.backgroundScale);

  std::vector<engine::Ref<Tile>> filled;
  for (const MapItem& item : data.mapItems) {
    const MapLoader::MapItemTemplate* entry = FindTemplate(item.itemType);
    if (entry == nullptr) {
      engine::Log::Error("the editor has no template for map items of type {}",
                         static_cast<int>(item.itemType));
      continue;
    }
    Tile* tile = GetTile(item.position);
    // Only one object stands on a tile: a second one on the same centre stays free, like an
    // object off every centre, so that saving again keeps it.
    const bool taken = tile != nullptr && std::find(filled.begin(), filled.end(),
                                                    engine::Ref<Tile>(tile)) != filled.end();
    engine::GameObject* placed = nullptr;
    if (tile != nullptr && !taken) {
      placed = tile->PlaceObject(entry->name, parentMapItems.get(), item.rotation);
      filled.emplace_back(tile);
    } else {
      engine::Log::Info(
          "map item {} at ({}, {}) stands on no free tile centre: kept as a free "
          "object",
          static_cast<int>(item.itemType), item.position.x, item.position.y);
      placed = world().Instantiate(entry->name, parentMapItems.get(), item.position,
                                   QuaternionToDegrees(item.rotation));
      // AssembleMap asks MapItemRotation for the rotation, so a free object gets its quaternion
      // attached beside the degrees it was made with.
      if (placed != nullptr) MapItemRotation::Attach(*placed, item.rotation);
    }
    if (placed != nullptr) {
      // Where the item stood, exactly: the transform's own arithmetic must not move it.
      placed->transform().SetPosition(item.position);
      placed->transform().SetLocalScale(item.scale);
    }
  }
  selectedPrefab.reset();

  if (PathPointManager* paths = pathPointManager.get()) {
    for (const Paths& path : data.PathsList)
      paths->AddNewPath().SetPathPoints(path);
  }
}

// An empty list means the map is open. The scene is cleared only after the file has loaded without
// errors, so a failed open leaves the designer's work as it was.
std::vector<EditorMessage> MapEditor::OpenMap(const std::string& mapName) {
  if (!IsConfigId(mapName)) return {{editor_text::kNameInvalid, {mapName}}};
  if (configFolder.empty()) return {{editor_text::kNoConfigFolder, {}}};
  MapFileResult loaded = LoadMapFile(configFolder, mapName);
  if (!loaded.errors.empty()) {
    std::vector<EditorMessage> messages;
    for (const ConfigError& error : loaded.errors)
      messages.push_back({editor_text::kOpenFailed, {error.ToString()}});
    return messages;
  }
  BuildMapFromData(loaded.map);
  ShowStatus({editor_text::kOpened, {MapFileName(mapName)}});
  return {};
}

// Compares x and y only. The limit is a squared distance, so centres match within 0.00001 units:
// 0.001 off gives 0.000001 and no match. Tiles outside a shrunk grid are searched too.
Tile* MapEditor::GetTile(engine::Vec3 position) const {
  const engine::GameObject* parent = parentTile.get();
  if (parent == nullptr) return nullptr;
  for (const engine::Transform* child : parent->transform().children()) {
    Tile* tile = child->gameObject().GetComponent<Tile>();
    if (tile == nullptr) continue;
    const engine::Vec2 offset = tile->transform().position().xy() - position.xy();
    if (offset.SquaredLength() < kSameCentre) return tile;
  }
  return nullptr;
}

void MapEditor::ShowStatus(const EditorMessage& message) {
  statusShown_ = true;
  const std::string text = DescribeMessage(world(), message);
  engine::Log::Info("editor: {}", text);
  if (engine::Label* label = statusText.get()) label->SetText(text);
}

}  // namespace game
