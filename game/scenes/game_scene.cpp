#include "game/scenes/game_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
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
#include "game/battle_ui/reward_screen.h"
#include "game/battle_ui/source_bar_ui.h"
#include "game/battle_ui/top_button_action.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/prefabs/sprite_loading.h"
#include "game/prefabs/tower_prefabs.h"
#include "game/scenes/loading_layout.h"
#include "game/scenes/pause_layout.h"
#include "game/scenes/potion_exchange_layout.h"
#include "game/scenes/reward_screen_layout.h"
#include "game/scenes/tower_layout.h"

namespace game {

namespace {

// Pool sizes: enough for a typical wave of one kind; pools grow past them when a wave needs
// more, so a short count never drops an enemy.
constexpr int kEnemyPoolCount = 12;
constexpr int kProjectilePoolCount = 10;
constexpr int kAddCoinPoolCount = 10;

constexpr MapItemType kPalette[] = {
    MapItemType::Road1,      MapItemType::Road2,       MapItemType::Road3, MapItemType::Road4,
    MapItemType::Tree1,      MapItemType::Tree2,       MapItemType::Misc1, MapItemType::MiscTower,
    MapItemType::StoneTower, MapItemType::StoneTower2, MapItemType::Stone, MapItemType::Bridge,
    MapItemType::TowerZone,  MapItemType::Gate,        MapItemType::Arrow, MapItemType::Tree3,
    MapItemType::House,      MapItemType::BlackSmith,
};

constexpr EnemyType kEnemies[] = {
    EnemyType::Orc,     EnemyType::Wich,     EnemyType::Bat,      EnemyType::Bat2,
    EnemyType::Dragon,  EnemyType::Vulture,  EnemyType::Gublin,   EnemyType::Wolf,
    EnemyType::Chariot, EnemyType::Monster1, EnemyType::Monster2, EnemyType::Mamut,
};

void AddPool(engine::World& world, engine::GameObject& parent, const std::string& name,
             std::string target, int count, EnemyType type) {
  auto& pool = world.CreateObject(name, &parent).AddComponent<ObjectPool>();
  pool.targetObject = std::move(target);
  pool.count = count;
  pool.canGrow = true;
  pool.enemyType = type;
}

using engine::RectTransform;

constexpr engine::Color kBarColor{0.16f, 0.13f, 0.11f, 0.85f};
constexpr engine::Color kButtonColor{0.91f, 0.76f, 0.35f, 1.0f};
constexpr engine::Color kInk{0.23f, 0.16f, 0.12f, 1.0f};

// An element anchored at `anchor` of its parent (0..1 each way) with its pivot there, offset by
// `offset` reference pixels.
RectTransform& Place(engine::World& world, const std::string& name, RectTransform& parent,
                     engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  RectTransform& rect = RectTransform::Create(world, name, &parent);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

engine::Label& AddLabel(RectTransform& rect, const std::string& text, int size,
                        engine::Color color = engine::Color::White()) {
  auto& label = rect.gameObject().AddComponent<engine::Label>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label.SetRaycastTarget(false);
  return label;
}

engine::Label& Counter(engine::World& world, RectTransform& bar, const std::string& name, float x,
                       engine::Color icon) {
  RectTransform& box = Place(world, name, bar, {0, 0.5f}, {x, 0}, {200, 70});
  RectTransform& dot = Place(world, "Icon", box, {0, 0.5f}, {0, 0}, {50, 50});
  auto& image = dot.gameObject().AddComponent<engine::UiImage>();
  image.SetColor(icon);
  image.SetRaycastTarget(false);
  RectTransform& text = Place(world, "Text", box, {1, 0.5f}, {0, 0}, {140, 70});
  return AddLabel(text, "0", 40);
}

engine::Button& TopButton(engine::World& world, RectTransform& parent, const std::string& name,
                          float x, const std::string& caption, engine::Label** label) {
  RectTransform& rect = Place(world, name, parent, {1, 1}, {x, -20}, {100, 100});
  rect.gameObject().AddComponent<engine::UiImage>().SetColor(kButtonColor);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  RectTransform& text = Place(world, "Caption", rect, {0.5f, 0.5f}, {0, 0}, {100, 100});
  engine::Label& captionLabel = AddLabel(text, caption, 44, kInk);
  if (label != nullptr) *label = &captionLabel;
  return button;
}

// The battle HUD: the resource bar, the top buttons, the banner, the toast and the
// next-wave button. Returns the parent of the next-wave markers, under everything else.
RectTransform& BuildHud(engine::World& world, GameUI& ui) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "HUD");
  RectTransform& root = canvas.rectTransform();
  RectTransform& markers = RectTransform::Create(world, "NextWaves", &root);
  markers.StretchToParent();

  RectTransform& bar = Place(world, "SourceBar", root, {0, 1}, {20, -20}, {720, 90});
  auto& barImage = bar.gameObject().AddComponent<engine::UiImage>();
  barImage.SetColor(kBarColor);
  barImage.SetRaycastTarget(false);
  auto& source = bar.gameObject().AddComponent<SourceBarUI>();
  source.healthText = &Counter(world, bar, "Health", 20, {0.86f, 0.25f, 0.22f, 1.0f});
  source.cointText = &Counter(world, bar, "Coin", 250, {0.95f, 0.76f, 0.19f, 1.0f});
  source.waveText = &Counter(world, bar, "Wave", 480, {0.85f, 0.85f, 0.9f, 1.0f});
  RectTransform& skulls = Place(world, "Skulls", root, {0, 1}, {20, -120}, {240, 80});
  source.skullParent = &skulls.gameObject();
  source.skullText = &Counter(world, skulls, "Skull", 20, {0.95f, 0.95f, 0.9f, 1.0f});
  ui.sourceBarUI = &source;

  auto& buttons = root.gameObject().AddComponent<TopButtonAction>();
  engine::Label* pauseCaption = nullptr;
  engine::Label* speedCaption = nullptr;
  buttons.pauseButton =
      &TopButton(world, root, "Pause", -20, TopButtonAction::kPauseCaption, &pauseCaption);
  buttons.fastButton = &TopButton(world, root, "Speed", -140, "1X", &speedCaption);
  buttons.settingButton = &TopButton(world, root, "Settings", -260, "=", nullptr);
  buttons.resetButton = &TopButton(world, root, "Restart", -380, "R", nullptr);
  buttons.saveButton = &TopButton(world, root, "Save", -500, "S", nullptr);
  buttons.pauseImage = pauseCaption;
  buttons.timeText = speedCaption;
  ui.topButtonAction = &buttons;

  // The wave banner: "Wave" slides in from the left, its number from the right.
  // Each half slides inside a holder that keeps it at its place in the banner.
  RectTransform& titleHolder =
      Place(world, "WaveTitle", root, {0.5f, 0.5f}, {-110, 200}, {400, 140});
  RectTransform& title = Place(world, "Slide", titleHolder, {0.5f, 0.5f}, {0, 0}, {400, 140});
  AddLabel(title, "Wave", 96, {0.98f, 0.92f, 0.7f, 1.0f});
  RectTransform& numberHolder =
      Place(world, "WaveNumber", root, {0.5f, 0.5f}, {170, 200}, {200, 140});
  RectTransform& number = Place(world, "Slide", numberHolder, {0.5f, 0.5f}, {0, 0}, {200, 140});
  ui.waveNumberLabel = &AddLabel(number, "1", 110, {0.98f, 0.92f, 0.7f, 1.0f});
  ui.waveTitleText = &title;
  ui.waveNumberText = &number;

  // The "wave saved" toast hangs from the top edge; the hub hides it at start.
  RectTransform& toast = Place(world, "WaveSaved", root, {0.5f, 1}, {0, -150}, {520, 100});
  toast.gameObject().AddComponent<engine::UiImage>().SetColor(kBarColor);
  AddLabel(Place(world, "Caption", toast, {0.5f, 0.5f}, {0, 0}, {520, 100}), "Wave saved", 44,
           {0.98f, 0.92f, 0.7f, 1.0f});
  ui.popupWaveSaved = &toast;

  RectTransform& next = Place(world, "NextWave", root, {0, 0}, {20, 20}, {260, 90});
  next.gameObject().AddComponent<engine::UiImage>().SetColor(kButtonColor);
  ui.nextWaveButton = &next.gameObject().AddComponent<engine::Button>();
  AddLabel(Place(world, "Caption", next, {0.5f, 0.5f}, {0, 0}, {260, 90}), "Next wave", 40, kInk);

  return markers;
}

}  // namespace

void BuildGameScene(engine::World& world) {
  RegisterBattlePrefabs(world);
  RegisterTowerPrefabs(world);

  engine::GameObject& eye = world.CreateObject("Main Camera");
  eye.SetTag(engine::Camera::kMainCameraTag);
  eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetBackgroundColor({0.36f, 0.55f, 0.27f, 1.0f});
  auto& cameraAdjust = eye.AddComponent<CameraAdjust>();

  engine::GameObject& backgroundObject = world.CreateObject("Background");
  auto& background = backgroundObject.AddComponent<engine::SpriteRenderer>();
  SetSprite(world, background, "map/background");
  background.SetSortingLayer(kBackgroundSorting);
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
  for (MapItemType type : kPalette)
    map.prefabMapItems.push_back({type, MapItemTemplateName(type)});
  manager.mapLoader = &map;

  engine::GameObject& ui = world.CreateObject("GameUI");
  manager.gameUI = &ui.AddComponent<GameUI>();
  RectTransform& markers = BuildHud(world, *manager.gameUI);
  manager.gameUI->rewardScreen = &BuildRewardScreen(world);
  manager.gameUI->popupRevive = &BuildRevivePopup(world);
  manager.gameUI->popupExchangePotion = &BuildPotionExchangePopup(world);
  BuildPausePopups(world, *manager.gameUI);
  manager.loadingView = &BuildLoadingView(world);

  auto& paths = world.CreateObject("Paths", &root).AddComponent<PathManager>();
  paths.arrowPrefab = kDirectionArrowTemplate;
  paths.lineDirectionPrefab = kDirectionLineTemplate;
  paths.nextWavePrefab = kNextWaveTemplate;
  paths.parentNextWaves = &markers.gameObject();
  manager.pathManager = &paths;
  manager.waveManager = &world.CreateObject("Waves", &root).AddComponent<WaveManager>();
  manager.enemyManager = &world.CreateObject("Enemies", &root).AddComponent<EnemyManager>();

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
  for (EnemyType type : kEnemies) {
    AddPool(world, pools, GameData::EnemyTypeToName(type), EnemyTemplateName(type), kEnemyPoolCount,
            type);
  }
  for (ProjectileType type : {ProjectileType::Archer, ProjectileType::Cannon, ProjectileType::Freez,
                              ProjectileType::Bowling}) {
    AddPool(world, pools, GameData::ProjectileTypeToName(type), ProjectileTemplateName(type),
            kProjectilePoolCount, EnemyType::None);
  }
  AddPool(world, pools, GameData::GetAddCoinName(), kAddCoinTemplate, kAddCoinPoolCount,
          EnemyType::None);
}

}  // namespace game
