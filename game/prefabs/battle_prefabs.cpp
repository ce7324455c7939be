/*
 * Registers templates for the battle's map items, enemies, projectiles, next-wave marker and small
 * effects, each a builder that fills a root object with components and children. The name
 * functions turn an enum value into a template name or sprite path, and registration uses them
 * too, so whoever creates an object through them gets the matching name. Builders wire the parts
 * together by storing pointers in the behaviour component, such as an enemy's sprite and health
 * bar. Map items branch by type: roads and tower zones leave early, the rest share one path.
 */
#include "game/prefabs/battle_prefabs.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle/base_enemy.h"
#include "game/battle/battle_layers.h"
#include "game/battle/black_smith_dungeon.h"
#include "game/battle/health_bar.h"
#include "game/battle/map_item_prefab.h"
#include "game/battle/orc_enemy.h"
#include "game/battle/poolable_object.h"
#include "game/battle/road_item.h"
#include "game/battle/simple_enemy.h"
#include "game/battle/wich_enemey.h"
#include "game/battle/wich_particle.h"
#include "game/battle_ui/add_coin_view.h"
#include "game/battle_ui/marker_spot.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/data/config/enum_names.h"
#include "game/data/config/map_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/prefabs/tower_prefabs.h"

namespace game {

namespace {

// Freeze tint: a slowed enemy turns ice blue in proportion to its freeze amount (0.2 shows
// clearly without hiding the enemy's colours).
// Half the width of the enemy art, about.
constexpr float kEnemyHitRadius = 0.35f;

// BuildEnemy hands this colour to the sprite's material once, under BaseEnemy's freeze property;
// the amount of freezing is a separate value.
constexpr engine::Color kFreezeTint{0.45f, 0.8f, 1.0f, 1.0f};

// Sprite paths are lower case while enum names are not. The cast to unsigned char is needed
// because std::tolower is undefined for negative values, which a plain char can hold.
std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The blacksmith's plate above its roof, with the coin label, and the batch bar below it
// (world units; the building's art is 1.5 by 1.3).
constexpr engine::Vec3 kSmithPlateOffset{0.0f, 1.0f, 0.0f};
constexpr engine::Vec3 kSmithBarOffset{0.0f, 0.68f, 0.0f};
// The fill's left edge on the bar back's inner left edge (the bar art is 1.2 units wide).
constexpr float kSmithFillLeft = -0.56f;
constexpr float kSmithLabelSize = 0.36f;

// Adds to a root that already has its building sprite. The plate and the bar are separate children
// of the root; the label belongs to the plate and the fill to the bar, so each pair moves
// together.
void BuildBlackSmith(engine::GameObject& root) {
  engine::World& world = root.world();
  auto& smith = root.AddComponent<BlackSmithDungeon>();
  engine::GameObject& plate = world.CreateObject("Plate", &root);
  plate.transform().SetLocalPosition(kSmithPlateOffset);
  AddSprite(plate, "dungeon/blacksmith_plate", kMarkerSorting);
  auto& label = world.CreateObject("Coins", &plate).AddComponent<engine::WorldText>();
  label.SetFontSize(kSmithLabelSize);
  label.SetBold(true);
  label.SetColor({1.0f, 0.9f, 0.55f, 1.0f});
  label.SetSortingLayer(kMarkerSorting);
  // Order 1 on the plate's own sorting layer keeps the text in front of the plate.
  label.SetSortingOrder(1);
  // Beside the hammer drawn at the plate's left.
  label.transform().SetLocalPosition({0.12f, 0.0f, 0.0f});
  smith.energyText = &label;
  engine::GameObject& bar = world.CreateObject("Bar", &root);
  bar.transform().SetLocalPosition(kSmithBarOffset);
  AddSprite(bar, "dungeon/blacksmith_bar_back", kMarkerSorting);
  engine::GameObject& fill = world.CreateObject("Fill", &bar);
  fill.transform().SetLocalPosition({kSmithFillLeft, 0.0f, 0.0f});
  // Zero width means an empty bar. With the pivot on the left edge, raising the x scale grows the
  // fill to the right from -0.56; a centred pivot would make it spread both ways.
  fill.transform().SetLocalScale({0.0f, 1.0f, 1.0f});
  auto& fillSprite = AddSprite(fill, "dungeon/blacksmith_bar_fill", kMarkerSorting);
  fillSprite.SetSortingOrder(1);
  fillSprite.SetPivot({0.0f, 0.5f});
  smith.energyBar = &fillSprite;
}

// The type decides which component the root gets: roads carry a RoadItem with a collider and the
// road layer, other items a MapItemPrefab. Both record the type.
void BuildMapItem(engine::GameObject& root, MapItemType type) {
  const std::string sprite = MapItemSpriteName(type);
  if (IsRoad(type)) {
    auto& road = root.AddComponent<RoadItem>();
    road.mapItemType = type;
    road.road = &AddSprite(root, sprite, kRoadSorting);
    // The road's sprite is one unit square; the map item's scale stretches it along the road.
    root.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
    root.SetLayer(kRoadLayer);
    // Leaving here keeps a road from also getting a MapItemPrefab and a second sprite.
    return;
  }
  root.AddComponent<MapItemPrefab>().mapItemType = type;
  // A tower zone is assembled by BuildTowerZone, so it skips the plain map sprite added below.
  if (type == MapItemType::TowerZone) {
    BuildTowerZone(root);
    return;
  }
  AddSprite(root, sprite, kMapObjectSorting);
  // The tag sets the gate apart from other map items, as its components are the same as theirs.
  if (type == MapItemType::Gate) root.SetTag(kGateTag);
  if (type == MapItemType::BlackSmith) BuildBlackSmith(root);
}

// Decides both the move type and the sorting layer in BuildEnemy. A new flying enemy has to be
// listed here, or it is built as a ground enemy.
bool Flies(EnemyType type) {
  return type == EnemyType::Bat || type == EnemyType::Bat2 || type == EnemyType::Dragon ||
         type == EnemyType::Vulture;
}

// Types without a class of their own fall through to SimpleEnemy, so a new enemy needs a line here
// just when it behaves differently. The result is the base class, which is all BuildEnemy needs.
BaseEnemy& AddEnemyKind(engine::GameObject& root, EnemyType type) {
  if (type == EnemyType::Orc) return root.AddComponent<OrcEnemy>();
  if (type == EnemyType::Wich) return root.AddComponent<WichEnemey>();
  return root.AddComponent<SimpleEnemy>();
}

// The root holds the logic, the collider and the layer, while the picture and the health bar are
// children. The same steps serve every type; differences come from AddEnemyKind, Flies and the
// spell at the end.
void BuildEnemy(engine::GameObject& root, EnemyType type) {
  root.AddComponent<PoolableObject>();
  BaseEnemy& enemy = AddEnemyKind(root, type);
  enemy.enemyType = type;
  enemy.moveType = Flies(type) ? MoveType::Air : MoveType::Ground;
  engine::World& world = root.world();
  // The hit area that cannon balls, ice shots and bowling balls find.
  root.AddComponent<engine::CircleCollider2D>().SetRadius(kEnemyHitRadius);
  root.SetLayer(kEnemyLayer);

  engine::GameObject& body = world.CreateObject("Sprite", &root);
  // The path comes from the enum name, so a name of "Bat2" loads "enemies/bat2"; renaming an enum
  // value means renaming its art.
  auto& sprite = AddSprite(body, "enemies/" + Lower(EnumName(type)),
                           Flies(type) ? kAirEnemySorting : kGroundEnemySorting);
  sprite.material().SetTint(BaseEnemy::kFreezeProperty, kFreezeTint);
  enemy.sprite = &sprite;

  engine::GameObject& barObject = world.CreateObject("HealthBar", &root);
  auto& bar = barObject.AddComponent<HealthBar>();
  AddSprite(barObject, "ui/health_bar_back", kEffectSorting);
  engine::GameObject& fillObject = world.CreateObject("Fill", &barObject);
  // The back and the fill share a sorting layer, hence order 1 for the fill. The back's left edge
  // is at -0.4 and the fill starts at -0.38, which leaves a 0.02 border.
  auto& fill = AddSprite(fillObject, "ui/health_bar_fill", kEffectSorting);
  fill.SetSortingOrder(1);
  fill.SetPivot({0.0f, 0.5f});
  // The fill's left edge sits on the bar's left edge (the bar art is 0.8 units wide).
  fillObject.transform().SetLocalPosition({-0.38f, 0.0f, 0.0f});
  bar.fillImage = &fill;
  enemy.healthBar = &bar;

  // The spell picture starts hidden, and WichParticle holds the pointer to it.
  if (type == EnemyType::Wich) {
    auto& effect = root.AddComponent<WichParticle>();
    engine::GameObject& particle = world.CreateObject("Spell", &root);
    AddSprite(particle, "effects/wich_spell", kEffectSorting);
    particle.SetActive(false);
    effect.particle = &particle;
  }
}

// Reference pixels of a marker's round button.
constexpr engine::Vec2 kMarkerSize{110.0f, 110.0f};

// A next-wave marker: an element of the overlay canvas (reference pixels), a round button with
// its countdown ring, the seconds left and an arrow that turns towards the road.
void BuildNextWaveMarker(engine::GameObject& root) {
  engine::World& world = root.world();
  auto& marker = root.AddComponent<NextWaveView>();
  engine::RectTransform& rect = engine::RectTransform::Of(root);
  rect.SetSizeDelta(kMarkerSize);
  // The explicit reference return type matters: with plain auto the lambda would return a copy of
  // the RectTransform instead of the part that belongs to the world.
  auto child = [&](const char* name, engine::Vec2 offset, engine::Vec2 size) -> auto& {
    engine::RectTransform& part = engine::RectTransform::Create(world, name, &rect);
    part.SetSizeDelta(size);
    part.SetAnchoredPosition(offset);
    return part;
  };
  auto image = [&](engine::RectTransform & part, std::string_view sprite) -> auto& {
    auto& picture = part.gameObject().AddComponent<engine::UiImage>();
    SetSprite(world, picture, sprite);
    picture.SetPreserveAspect(true);
    return picture;
  };
  // The ring sits behind the button; it fills as the countdown runs.
  auto& ring = image(child("Progress", {}, kMarkerSize * 1.3f), "ui/marker_ring");
  // At 1.3 times the button the ring is 143 pixels wide, so about 16 pixels show around the
  // 110-pixel face. It fills as a circle from the top.
  ring.SetType(engine::UiImage::Type::Filled);
  ring.SetFillMethod(engine::UiImage::FillMethod::Radial360);
  ring.SetFillOrigin(engine::UiImage::FillOrigin::Top);
  // The ring, the bubble, the digits and the arrow all opt out of raycasts, so a tap on them is
  // not caught before it reaches the button.
  ring.SetRaycastTarget(false);
  marker.progress = &ring;
  engine::RectTransform& face = child("Button", {}, kMarkerSize);
  auto& faceImage = image(face, "ui/next_wave");
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&faceImage);
  marker.waveStartButton = &button;
  // Placed 44 pixels right and up of the centre, the 56-pixel bubble spans 16 to 72 on both axes
  // and juts 17 pixels past the button's edge at 55.
  engine::RectTransform& bubble = child("Countdown", {44, 44}, {56, 56});
  image(bubble, "ui/marker_bubble").SetRaycastTarget(false);
  engine::RectTransform& digits = engine::RectTransform::Create(world, "Seconds", &bubble);
  digits.StretchToParent();
  auto& seconds = digits.gameObject().AddComponent<engine::Label>();
  seconds.SetFontSize(34);
  seconds.SetBold(true);
  seconds.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  seconds.SetRaycastTarget(false);
  // The view gets the bubble's object as well as the label; the digits are the bubble's child, so
  // switching the bubble off hides both.
  marker.countdown = &bubble.gameObject();
  marker.countdownText = &seconds;
  // The arrow starts to the left of the button, at kArrowDistance from its centre.
  engine::RectTransform& pointer = child("Arrow", {-kArrowDistance, 0}, {56, 56});
  image(pointer, "ui/marker_arrow").SetRaycastTarget(false);
  marker.arrow = &pointer;
}

}  // namespace

// Lower-cased, unlike the template names below: for an enum name of "Gate" this gives "map/gate",
// while the template is "MapItem-Gate".
std::string MapItemSpriteName(MapItemType type) {
  return "map/" + Lower(EnumName(type));
}

std::string MapItemTemplateName(MapItemType type) {
  return fmt::format("MapItem-{}", EnumName(type));
}

std::string EnemyTemplateName(EnemyType type) {
  return fmt::format("Enemy-{}", EnumName(type));
}

std::string ProjectileTemplateName(ProjectileType type) {
  return fmt::format("Projectile-{}", EnumName(type));
}

// The templates have to be registered before anything asks for them by name.
void RegisterBattlePrefabs(engine::World& world) {
  auto& templates = world.templates();
  for (MapItemType type : EnumValues<MapItemType>()) {
    // The type is captured by value because the builder runs long after the loop variable is gone;
    // a reference would dangle.
    templates.Register(MapItemTemplateName(type),
                       [type](engine::GameObject& root) { BuildMapItem(root, type); });
  }
  for (EnemyType type : EnumValues<EnemyType>()) {
    // None stands for no enemy, so it gets no template.
    if (type == EnemyType::None) continue;
    templates.Register(EnemyTemplateName(type),
                       [type](engine::GameObject& root) { BuildEnemy(root, type); });
  }
  // Projectiles are pooled here so the pools exist; the towers give them their behaviour.
  for (ProjectileType type : {ProjectileType::Archer, ProjectileType::Cannon, ProjectileType::Freez,
                              ProjectileType::Bowling}) {
    // Projectile types are listed by hand, unlike map items and enemies, so a new type gets its
    // template only once it is added to the list.
    templates.Register(ProjectileTemplateName(type), [type](engine::GameObject& root) {
      root.AddComponent<PoolableObject>();
      AddSprite(root, "projectiles/" + Lower(EnumName(type)), kEffectSorting);
    });
  }
  templates.Register(kNextWaveTemplate, BuildNextWaveMarker);
  // Sets just the look of the line: 0.18 units wide and slightly see-through. Its points are left
  // to whoever creates it.
  templates.Register(kDirectionLineTemplate, [](engine::GameObject& root) {
    auto& line = root.AddComponent<engine::LineRenderer>();
    line.SetWidth(0.18f);
    line.SetColor({1.0f, 0.85f, 0.3f, 0.8f});
    line.SetSortingLayer(kEffectSorting);
  });
  templates.Register(kDirectionArrowTemplate, [](engine::GameObject& root) {
    // Order 1 lifts the arrow above other effects that stay at order 0 on the same layer.
    AddSprite(root, "ui/direction_arrow", kEffectSorting).SetSortingOrder(1);
  });
  // The text is left empty here; the view holds the pointer through which it is filled. Being
  // poolable, the object may be used again, so its text must be set on each use.
  templates.Register(kAddCoinTemplate, [](engine::GameObject& root) {
    root.AddComponent<PoolableObject>();
    auto& view = root.AddComponent<AddCoinView>();
    auto& text = root.AddComponent<engine::WorldText>();
    text.SetFontSize(0.45f);
    text.SetBold(true);
    text.SetSortingLayer(kMarkerSorting);
    view.coinText = &text;
  });
  templates.Register(kReviveParticleTemplate, [](engine::GameObject& root) {
    AddSprite(root, "effects/revive", kEffectSorting);
  });
}

}  // namespace game
