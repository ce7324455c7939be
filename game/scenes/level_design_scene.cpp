/*
 * Assembles the level editor by code: prefab templates first, then the background with its grid,
 * the camera, and one root object that holds the editor, the paths and the path tools. The parts
 * know each other through plain pointers set here, and several are shared: the tile parent by grid
 * and editor, the camera controller by grid and tools, the path manager by editor and tools. The
 * layout is built last because it takes the finished components.
 */
#include "game/scenes/level_design_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/battle_layers.h"
#include "game/data/config/enum_names.h"
#include "game/editor/editor_layers.h"
#include "game/editor/grid_manager.h"
#include "game/editor/level_design_camera_controller.h"
#include "game/editor/map_editor.h"
#include "game/editor/path_point_manager.h"
#include "game/editor/path_tools.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/prefabs/editor_prefabs.h"
#include "game/prefabs/sprite_loading.h"
#include "game/scenes/level_design_layout.h"

namespace game {

namespace {

// A little closer than the battle's fitted view, so the map pans under the corner buttons
// and every tile can be reached.
constexpr float kCameraSize = 4.5f;
constexpr engine::Color kOutside{0.2f, 0.24f, 0.2f, 1.0f};
// The paths' lines, one colour each in creation order.
const std::vector<engine::Color> kPathColors{{1.0f, 0.35f, 0.3f, 1.0f},
                                             {0.3f, 0.55f, 1.0f, 1.0f},
                                             {1.0f, 0.85f, 0.2f, 1.0f},
                                             {0.75f, 0.4f, 1.0f, 1.0f}};

}  // namespace

void BuildLevelDesignScene(engine::World& world, const std::filesystem::path& configFolder) {
  // Both sets of templates are registered before any component is handed a template name, so those
  // names can be resolved from the start.
  RegisterBattlePrefabs(world);
  RegisterEditorPrefabs(world);

  // Made before the camera: the grid's first frame puts the camera on the background's left
  // edge before the camera's controller takes the camera's place as its target.
  engine::GameObject& backgroundObject = world.CreateObject("Background");
  auto& background = backgroundObject.AddComponent<engine::SpriteRenderer>();
  SetSprite(world, background, "map/background");
  background.SetSortingLayer(kBackgroundSorting);
  auto& grid = backgroundObject.AddComponent<GridManager>();
  grid.tilePrefab = kEditorTileTemplate;
  grid.parentTile = &world.CreateObject("Tiles");
  grid.showSprite = "editor/grid_show";
  grid.hideSprite = "editor/grid_hide";

  engine::GameObject& eye = world.CreateObject("Main Camera");
  eye.SetTag(engine::Camera::kMainCameraTag);
  eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(kCameraSize);
  camera.SetBackgroundColor(kOutside);
  // The grid was made before the camera, so its pointer to the controller can only be filled in
  // here.
  grid.cameraController = &eye.AddComponent<LevelDesignCameraController>();

  engine::GameObject& root = world.CreateObject("LevelDesign");
  auto& editor = root.AddComponent<MapEditor>();
  editor.parentMapItems = &world.CreateObject("MapItems", &root);
  // The same "Tiles" object the grid uses, so tiles have one parent whichever of the two works on
  // them.
  editor.parentTile = grid.parentTile;
  editor.gridManager = &grid;
  editor.configFolder = configFolder;
  editor.pressLayers = kTileLayerMask;
  // One palette entry for each value EnumValues lists, in that order, so a new map item kind needs
  // no change here as long as MapItemTemplateName knows it.
  for (MapItemType type : EnumValues<MapItemType>())
    editor.placeablePrefabs.push_back({type, MapItemTemplateName(type)});

  auto& paths = world.CreateObject("Paths", &root).AddComponent<PathPointManager>();
  paths.pointTemplate = kEditorPathPointTemplate;
  paths.startTemplate = kEditorStartMarkerTemplate;
  paths.pathColors = kPathColors;
  paths.lineSorting = kPathSorting;
  editor.pathPointManager = &paths;

  auto& tools = root.AddComponent<PathTools>();
  tools.pathPointManager = &paths;
  tools.cameraController = grid.cameraController;
  tools.mapEditor = &editor;
  // Editor and tools point at each other, so this half of the link waits until both exist.
  editor.pathTools = &tools;

  BuildLevelDesignLayout(world, editor, grid, tools);
}

}  // namespace game
