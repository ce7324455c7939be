/*
 * Supplies the world's template registry with builder functions for the deck abilities and for one
 * button of the ability bar. A builder receives a root object and hangs components, child objects,
 * sprites and endless tweens on it. The ability builders start with AddAbility, which puts the
 * behaviour, its box and the layers on the root; the balloon, the dynamite and the button then
 * store pointers to the parts their component has to drive. The behaviour itself lives in those
 * components, so renaming a child is harmless here, while dropping a pointer assignment cuts the
 * component off from that part.
 */
#include "game/prefabs/ability_prefabs.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/ballon_ability.h"
#include "game/battle/battle_layers.h"
#include "game/battle/dinamit_ability.h"
#include "game/battle/fire_ability.h"
#include "game/battle/portal_ability.h"
#include "game/battle/slow_zone_ability.h"
#include "game/battle_ui/ability_button.h"
#include "game/prefabs/sprite_loading.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

// Working areas (world units): the balloon's search box, the fire patch, the portal and the
// slow zone. The balloon's blast radius is its record's; a wide search box lets it pick
// enemies its blast may not reach, as the game's rules have it.
constexpr engine::Vec2 kBalloonSearchBox{2.4f, 2.4f};
constexpr engine::Vec2 kFireBox{1.6f, 1.1f};
constexpr engine::Vec2 kPortalBox{1.2f, 1.2f};
constexpr engine::Vec2 kSlowZoneBox{2.4f, 2.4f};
// The balloon hangs this far above its point; a drop starts at its basket.
constexpr float kBalloonHeight = 1.1f;
// Measured down from the balloon's centre, so the drop point lies at 1.1 - 0.45 = 0.65 above the
// ability's point.
constexpr float kBasketHeight = 0.45f;
// The looks that keep moving while an ability stands (game time, so a pause stops them).
constexpr float kFlickerSeconds = 0.25f;
constexpr float kFlickerScale = 1.12f;
constexpr float kPortalTurnSeconds = 1.5f;
constexpr float kBalloonBobSeconds = 1.2f;
constexpr float kBalloonBob = 0.08f;

// The offset is relative to the parent, so a child left at the default sits on the parent's own
// point and follows it when it moves.
engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vec3 local = {}) {
  engine::GameObject& child = parent.world().CreateObject(name, &parent);
  child.transform().SetLocalPosition(local);
  return child;
}

// The ability's own box on a layer of its own, and the enemies' layer for its overlaps.
template <class Kind>
Kind& AddAbility(engine::GameObject& root, engine::Vec2 box) {
  // Kind has to offer an enemyLayer field. The mask says what the ability looks for, while the
  // root's own layer says what it is; swapping the two would make it search for the wrong objects.
  auto& ability = root.AddComponent<Kind>();
  ability.enemyLayer = kEnemyLayerMask;
  root.AddComponent<engine::BoxCollider2D>().SetSize(box);
  root.SetLayer(kAbilityLayer);
  return ability;
}

// A blast one world unit in radius, hidden.
engine::GameObject& Blast(engine::GameObject& parent) {
  engine::GameObject& blast = Child(parent, "Explosion");
  // Order 2 draws the blast over the dynamite's spark (1) but under the balloon (3), the bomb (4)
  // and the bomb's spark (5), which share its sorting layer.
  AddSprite(blast, "abilities/objects/blast", kEffectSorting, 2);
  blast.SetActive(false);
  return blast;
}

void BuildBalloon(engine::GameObject& root) {
  auto& balloon = AddAbility<BallonAbility>(root, kBalloonSearchBox);
  engine::World& world = root.world();
  AddSprite(Child(root, "Shadow"), "abilities/objects/shadow", kRoadSorting, 5);
  engine::GameObject& body = Child(root, "Balloon", {0.0f, kBalloonHeight, 0.0f});
  AddSprite(body, "abilities/objects/balloon", kEffectSorting, 3);
  // The yoyo swings the body between 1.1 and 1.18 above the point. The tween moves just the body,
  // so the shadow and the fire position, being children of the root, stay still.
  world.tweens()
      .LocalMove(body.transform(), {0.0f, kBalloonHeight + kBalloonBob, 0.0f}, kBalloonBobSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo);
  balloon.firePosition = &Child(root, "FirePosition", {0.0f, kBalloonHeight - kBasketHeight, 0.0f});
  // The bomb is a separate child of the root and not of the swaying body. Its spark and its blast
  // are children of the bomb, so both travel with it as it falls.
  engine::GameObject& bomb = Child(root, "Bomb");
  balloon.BulletBallon = &bomb;
  balloon.bomoSprite = &AddSprite(bomb, "abilities/objects/bomb", kEffectSorting, 4);
  engine::GameObject& fuse = Child(bomb, "Fuse", {0.08f, 0.14f, 0.0f});
  AddSprite(fuse, "abilities/objects/spark", kEffectSorting, 5);
  balloon.fuseParticle = &fuse;
  balloon.explosionParticle = &Blast(bomb);
  bomb.SetActive(false);
}

void BuildDynamite(engine::GameObject& root) {
  // The dynamite's box is given here directly, 0.8 units square. Its blast hangs on the root,
  // since the stick has no separate falling part.
  auto& dynamite = AddAbility<DinamitAbility>(root, {0.8f, 0.8f});
  dynamite.dinamitImage = &AddSprite(root, "abilities/objects/dynamite", kMapObjectSorting, 5);
  engine::GameObject& fuse = Child(root, "Fuse", {0.18f, 0.38f, 0.0f});
  AddSprite(fuse, "abilities/objects/spark", kEffectSorting, 1);
  // The spark grows to 1.4 times and shrinks back, 0.25 seconds each way, so one flicker lasts
  // half a second.
  root.world()
      .tweens()
      .Scale(fuse.transform(), {1.4f, 1.4f, 1.0f}, kFlickerSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo);
  dynamite.fuse = &fuse;
  dynamite.explosion = &Blast(root);
}

void BuildFire(engine::GameObject& root) {
  AddAbility<FireAbility>(root, kFireBox);
  AddSprite(Child(root, "Ground"), "abilities/objects/fire_ground", kRoadSorting, 5);
  engine::GameObject& flames = Child(root, "Flames", {0.0f, 0.2f, 0.0f});
  AddSprite(flames, "abilities/objects/fire_flames", kMapObjectSorting, 5);
  // Height alone is scaled, up to 1.12, so the flames lick upwards while their width and the
  // scorched ground keep their size.
  root.world()
      .tweens()
      .Scale(flames.transform(), {1.0f, kFlickerScale, 1.0f}, kFlickerSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void BuildPortal(engine::GameObject& root) {
  AddAbility<PortalAbility>(root, kPortalBox);
  engine::GameObject& swirl = Child(root, "Swirl");
  AddSprite(swirl, "abilities/objects/portal", kRoadSorting, 5);
  // One full turn ends at the angle it began with, so restarting the loop shows no jump; any other
  // angle would make the swirl snap back every 1.5 seconds.
  root.world()
      .tweens()
      .LocalRotate(swirl.transform(), -360.0f, kPortalTurnSeconds)
      .SetLoops(-1, engine::LoopType::Restart);
}

void BuildSlowZone(engine::GameObject& root) {
  AddAbility<SlowZoneAbility>(root, kSlowZoneBox);
  // The art is drawn at the box's size (2.4 units).
  AddSprite(Child(root, "Field"), "abilities/objects/slow_zone", kRoadSorting, 5);
}

// --- the ability bar's button (reference pixels) ---

constexpr engine::Vec2 kButtonSize{150, 150};
// Centred on the 150-pixel plate, the icon leaves a 16-pixel rim on each side.
constexpr engine::Vec2 kIconSize{118, 118};
// Larger than the button, so the ring shows 17 pixels beyond each edge.
constexpr engine::Vec2 kHighlightSize{184, 184};
constexpr engine::Vec2 kCostSize{84, 44};
// Offset from the button's centre: -75 + 6 = -69. The 44-pixel plate then spans -91 to -47 and
// hangs 16 pixels below the button's lower edge at -75.
constexpr float kCostDrop = -kButtonSize.y / 2 + 6;
constexpr int kCostFontSize = 34;
constexpr engine::Color kCooldownShade{0.1f, 0.08f, 0.06f, 0.7f};
constexpr engine::Color kCostPlate{0.17f, 0.37f, 0.54f, 1.0f};
constexpr engine::Color kHighlightFallback{1.0f, 0.85f, 0.3f, 0.5f};
// A button that takes no presses dims its plate.
constexpr engine::Button::Colors kButtonColors{
    engine::Color::White(), {0.8f, 0.8f, 0.8f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}};

// The view component gets its pointers as the parts are made. Parts are created from back to
// front: plate, icon, cooldown shade, cost, highlight.
void BuildAbilityButton(engine::GameObject& root) {
  engine::World& world = root.world();
  auto& view = root.AddComponent<AbilityButton>();
  engine::RectTransform& rect = engine::RectTransform::Of(root);
  rect.SetSizeDelta(kButtonSize);
  engine::UiImage& plate = Art(world, rect, "ui/ability_button", palette::kPanel, true);
  auto& button = root.AddComponent<engine::Button>();
  button.SetTargetGraphic(&plate);
  button.SetColors(kButtonColors);
  view.button = &button;
  // The icon comes with the ability (SetData).
  view.image = &Icon(world, rect, "Icon", "", {}, kIconSize);
  // The shade has the icon's size, so it covers the icon and leaves the plate's rim clear. Its
  // fill amount is the part of the circle that is shaded, counted from the top.
  engine::UiImage& overlay = Art(world, Place(world, "Cooldown", rect, {}, kIconSize),
                                 "ui/ability_cooldown", kCooldownShade, false);
  overlay.SetType(engine::UiImage::Type::Filled);
  overlay.SetFillMethod(engine::UiImage::FillMethod::Radial360);
  overlay.SetFillOrigin(engine::UiImage::FillOrigin::Top);
  view.timerSlider = &overlay;
  engine::RectTransform& cost = Place(world, "Cost", rect, {0, kCostDrop}, kCostSize);
  Art(world, cost, "ui/ability_cost", kCostPlate, false);
  engine::Label& text = Text(world, cost, "Text", "0", kCostFontSize, {}, kCostSize);
  text.SetBold(true);
  view.energyText = &text;
  engine::RectTransform& ring = Place(world, "Highlight", rect, {}, kHighlightSize);
  Art(world, ring, "ui/ability_highlight", kHighlightFallback, false);
  // A new button starts without its highlight; the view keeps the ring's object so that it can be
  // switched on.
  ring.gameObject().SetActive(false);
  view.highlight = &ring.gameObject();
}

}  // namespace

// A name here must match the one a record asks for letter by letter, spelling included, or the
// lookup will not find the template.
void RegisterAbilityPrefabs(engine::World& world) {
  auto& templates = world.templates();
  templates.Register("BallonAbility", BuildBalloon);
  templates.Register("DinamitAbility", BuildDynamite);
  templates.Register("FireAbility", BuildFire);
  templates.Register("PortalAbility", BuildPortal);
  templates.Register("SlowZoneAbility", BuildSlowZone);
  templates.Register(kAbilityButtonTemplate, BuildAbilityButton);
}

}  // namespace game
