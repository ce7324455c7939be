/*
 * Builds the battle scene in code: prefab templates first, then camera and background, the
 * managers, the interface and the object pools. GameManager on the "Battle" object is the hub, and
 * the other parts are handed to it, or to each other, as pointers in public fields. The order of
 * the steps follows those pointers: a part is created before the line that stores its address. The
 * data store picks the ground and decides whether the dungeon lobby is made, and both lookups
 * accept a missing store.
 */
#include "game/scenes/game_scene.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_layers.h"
#include "game/battle/camera_adjust.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/game_data.h"
#include "game/battle/game_manager.h"
#include "game/battle/map_loader.h"
#include "game/battle/object_pool.h"
#include "game/battle/path_manager.h"
#include "game/battle/spawn_manger.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/popup_exchange_potion_game_ui.h"
#include "game/battle_ui/popup_revive_view.h"
#include "game/battle_ui/popup_tutorial_consumable_ability.h"
#include "game/battle_ui/reward_screen.h"
#include "game/data/app_data.h"
#include "game/data/config/enum_names.h"
#include "game/home/missions/popup_mission_done.h"
#include "game/prefabs/ability_prefabs.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/prefabs/consumable_prefabs.h"
#include "game/prefabs/sprite_loading.h"
#include "game/prefabs/tower_prefabs.h"
#include "game/scenes/consumable_tutorial_layout.h"
#include "game/scenes/dungeon_lobby_layout.h"
#include "game/scenes/dungeon_run_layout.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/loading_layout.h"
#include "game/scenes/missions_layout.h"
#include "game/scenes/pause_layout.h"
#include "game/scenes/potion_exchange_layout.h"
#include "game/scenes/revive_layout.h"
#include "game/scenes/reward_screen_layout.h"
#include "game/scenes/shop_popups_layout.h"
#include "game/scenes/tower_layout.h"
#include "game/scenes/tutorial_layout.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/popup_purchase_result.h"

namespace game {

namespace {

// Pool sizes: enough for a typical wave of one kind; pools grow past them when a wave needs
// more, so a short count never drops an enemy.
constexpr int kEnemyPoolCount = 12;
// This count is per projectile type, not shared: the four types pooled at the end of
// BuildGameScene get 10 each.
constexpr int kProjectilePoolCount = 10;
constexpr int kAddCoinPoolCount = 10;

// Each season's ground (tools/make_battle_sprites.py) and the colour around it.
struct Ground {
  // A view, not a copy, so it must point at text that lives as long as the program, as the
  // literals below do.
  std::string_view sprite;
  engine::Color edge;
};
constexpr Ground kMeadow{"map/background", {0.36f, 0.55f, 0.27f, 1.0f}};
constexpr Ground kSnowfield{"map/background_snow", {0.78f, 0.84f, 0.88f, 1.0f}};

// Season 2 and every later one use the snowfield, while season 1 uses the meadow. Without a data
// store or a current level the meadow is the fallback, so the scene can still be built. The result
// refers to a constant of this file, so a caller may hold on to it.
const Ground& GroundOf(const engine::World& world) {
  const AppData* data = AppData::Instance(world);
  const LevelData* level = data != nullptr ? data->GetCurrentLevelData() : nullptr;
  return level != nullptr && level->seasonLevel >= 2 ? kSnowfield : kMeadow;
}

// Puts one ObjectPool on a child object of its own. `name` becomes the object's name in the scene
// and `target` the template the pool works from; they are separate strings, so a new kind of pool
// needs both. Pools that hold no enemies pass EnemyType::None.
void AddPool(engine::World& world, engine::GameObject& parent, const std::string& name,
             std::string target, int count, EnemyType type) {
  // The settings are written after AddComponent has returned, so ObjectPool cannot read them in
  // its constructor.
  auto& pool = world.CreateObject(name, &parent).AddComponent<ObjectPool>();
  pool.targetObject = std::move(target);
  pool.count = count;
  pool.canGrow = true;
  pool.enemyType = type;
}

}  // namespace

// Call it on a world whose data store already has its current level and dungeon chosen: both are
// read once here, and a later change does not alter the ground or the popups that were built.
void BuildGameScene(engine::World& world) {
  // Registration comes before any object is made, because the steps below refer to prefabs only
  // through template names such as EnemyTemplateName(type).
  RegisterBattlePrefabs(world);
  RegisterTowerPrefabs(world);
  RegisterAbilityPrefabs(world);
  RegisterConsumablePrefabs(world);

  engine::GameObject& eye = world.CreateObject("Main Camera");
  eye.SetTag(engine::Camera::kMainCameraTag);
  eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  const Ground& ground = GroundOf(world);
  camera.SetBackgroundColor(ground.edge);
  auto& cameraAdjust = eye.AddComponent<CameraAdjust>();

  engine::GameObject& backgroundObject = world.CreateObject("Background");
  auto& background = backgroundObject.AddComponent<engine::SpriteRenderer>();
  SetSprite(world, background, ground.sprite);
  background.SetSortingLayer(kBackgroundSorting);
  // This renderer is shared: CameraAdjust holds it here and MapLoader holds it below as
  // backgroundSprite. Replacing the background object means updating both.
  cameraAdjust.backgroundRenderers = &background;

  engine::GameObject& root = world.CreateObject("Battle");
  auto& manager = root.AddComponent<GameManager>();
  manager.camera = &camera;
  manager.cameraFix = &cameraAdjust;
  manager.roadLayer = kRoadLayerMask;
  manager.reviveParticle = kReviveParticleTemplate;

  auto& map = world.CreateObject("Map", &root).AddComponent<MapLoader>();
  map.parentMapItems = &world.CreateObject("MapItems", &root);
  map.backgroundSprite = &background;
  // One palette entry per map item type. A type added to the enum gets its entry without a change
  // here, but MapItemTemplateName has to know a name for it.
  for (MapItemType type : EnumValues<MapItemType>())
    map.prefabMapItems.push_back({type, MapItemTemplateName(type)});
  manager.mapLoader = &map;

  engine::GameObject& ui = world.CreateObject("GameUI");
  manager.gameUI = &ui.AddComponent<GameUI>();
  // BuildHud fills the GameUI it is given, so the component has to exist first. The rect it
  // returns is kept for PathManager, which needs it as the parent of the next-wave markers.
  engine::RectTransform& markers = BuildHud(world, *manager.gameUI);
  manager.gameUI->rewardScreen = &BuildRewardScreen(world);
  manager.gameUI->popupRevive = &BuildRevivePopup(world);
  manager.gameUI->popupExchangePotion = &BuildPotionExchangePopup(world);
  manager.gameUI->popupTutorialConsumableAbility = &BuildConsumableTutorialPopup(world);
  BuildPausePopups(world, *manager.gameUI);
  // The lobby's rows and the win popup's cards follow the dungeon's milestones; outside a
  // dungeon only the collect popup is made.
  const AppData* data = AppData::Instance(world);
  // Stays null without a data store or outside a dungeon. BuildDungeonLobby takes a reference and
  // is therefore guarded, whereas BuildDungeonRunPopups takes the pointer and is called in both
  // cases.
  const DungeonData* dungeon =
      data != nullptr && data->isDungeon() ? data->GetCurrentDungeonData() : nullptr;
  if (dungeon != nullptr) BuildDungeonLobby(world, *manager.gameUI, *dungeon);
  BuildDungeonRunPopups(world, *manager.gameUI, dungeon);
  // No shop screen in battle: the mini shop only sells. It lies above the dungeon's popups,
  // since the ticket refill opens it when the balance is short.
  manager.gameUI->popupMiniShop = &BuildMiniShopPopup(world, /*withOpenShop=*/false);
  manager.gameUI->popupPurchaseResult = &BuildPurchaseResultPopup(world);
  manager.gameUI->popupMissionDone = &BuildMissionToast(world);
  manager.loadingView = &BuildLoadingView(world);
  BuildBattleTutorial(world);

  auto& paths = world.CreateObject("Paths", &root).AddComponent<PathManager>();
  paths.arrowPrefab = kDirectionArrowTemplate;
  paths.lineDirectionPrefab = kDirectionLineTemplate;
  paths.nextWavePrefab = kNextWaveTemplate;
  // Unlike the arrows and lines, the next-wave markers are buttons of the interface, so their
  // parent is the HUD's rect and not an object under "Battle".
  paths.parentNextWaves = &markers.gameObject();
  manager.pathManager = &paths;
  manager.waveManager = &world.CreateObject("Waves", &root).AddComponent<WaveManager>();
  manager.enemyManager = &world.CreateObject("Enemies", &root).AddComponent<EnemyManager>();

  // The spawner gets three separate holders under "Battle", for towers, enemies and projectiles.
  // "EnemyParent" is distinct from "Enemies", which carries the EnemyManager.
  auto& spawner = world.CreateObject("Spawner", &root).AddComponent<SpawnManger>();
  spawner.towerParent = &world.CreateObject("Towers", &root);
  spawner.enemyParent = &world.CreateObject("EnemyParent", &root);
  spawner.projectileParent = &world.CreateObject("Projectiles", &root);
  manager.spawnManager = &spawner;
  manager.abilityParent = &world.CreateObject("Abilities", &root);
  manager.towerManager = &BuildTowerManagers(world, root);
  manager.circleButton = &BuildTowerRing(world);

  engine::GameObject& pools = world.CreateObject("Pools", &root);
  manager.poolParent = &pools;
  // None is a filler value, used below to mark pools without enemies, so it gets no pool. Every
  // other enemy type gets its own, even if the current level never sends it.
  for (EnemyType type : EnumValues<EnemyType>()) {
    if (type == EnemyType::None) continue;
    AddPool(world, pools, GameData::EnemyTypeToName(type), EnemyTemplateName(type), kEnemyPoolCount,
            type);
  }
  // Written out by hand, unlike the enemy loop above: a new projectile type has no pool until it
  // is added to this list.
  for (ProjectileType type : {ProjectileType::Archer, ProjectileType::Cannon, ProjectileType::Freez,
                              ProjectileType::Bowling}) {
    AddPool(world, pools, GameData::ProjectileTypeToName(type), ProjectileTemplateName(type),
            kProjectilePoolCount, EnemyType::None);
  }
  AddPool(world, pools, GameData::GetAddCoinName(), kAddCoinTemplate, kAddCoinPoolCount,
          EnemyType::None);
}

}  // namespace game
