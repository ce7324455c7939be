/*
 * Builds the level map's buttons and the pre-level popup's entries as templates. Each builder
 * sizes the root it is handed and creates the child parts; where there is a view component,
 * pointers to the parts are stored in it, so that it can change them later. Level and dungeon
 * buttons share one medallion, a child named Face that carries both picture and button. Parts that
 * depend on the player's state, such as won stars, glow and upgrade arrow, start switched off.
 */
#include "game/prefabs/home_prefabs.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"
#include "game/home/deck/ability_slot.h"
#include "game/home/level_map/level_item_view.h"
#include "game/home/pre_level/weapon_item.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

constexpr engine::Vec2 kLevelSize{150, 150};
constexpr engine::Vec2 kDungeonSize{190, 190};
constexpr engine::Vec2 kStarSize{56, 56};
constexpr engine::Vec2 kDotSize{40, 24};
constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.6f;
constexpr engine::Color kLevelFace{0.93f, 0.78f, 0.36f, 1.0f};
constexpr engine::Color kDungeonFace{0.45f, 0.42f, 0.5f, 1.0f};
constexpr engine::Color kStarOff{0.55f, 0.52f, 0.47f, 1.0f};
constexpr engine::Color kDot{0.48f, 0.32f, 0.2f, 1.0f};
constexpr engine::Vec2 kWeaponSize{170, 210};
constexpr engine::Vec2 kCardSize{130, 130};
constexpr engine::Color kCard{0.96f, 0.9f, 0.75f, 1.0f};
constexpr engine::Color kMarkAvailable{0.95f, 0.76f, 0.19f, 1.0f};
constexpr engine::Color kMarkUnavailable{0.45f, 0.42f, 0.38f, 1.0f};
constexpr engine::Color kGlow{1.0f, 0.9f, 0.4f, 0.9f};
constexpr engine::Color kArrow{0.37f, 0.68f, 0.29f, 1.0f};
constexpr int kTowerLevelMarks = 3;

// A tower of the pre-level popup: its picture on a card, a mark per tower level under it (grey
// until the level allows that tower level) and the upgrade arrow, hidden.
void BuildWeaponItem(engine::GameObject& root) {
  engine::World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(kWeaponSize);
  auto& item = root.AddComponent<WeaponItem>();
  engine::UiImage& card = Art(world, rect, "home/weapon_card", kCard, true, ArtFit::Stretch);
  auto& button = root.AddComponent<engine::Button>();
  button.SetTargetGraphic(&card);
  item.weaponButton = &button;
  item.weaponImage = &Icon(world, rect, "Tower", "", {0, 24}, {130, 130});
  item.availableColor = kMarkAvailable;
  item.unavailableColor = kMarkUnavailable;
  // x is (k - 1) * 40, so the marks stand at -40, 0 and 40, with gaps of 10 between marks 30 wide.
  // The 1 is the middle index of three: another kTowerLevelMarks needs another offset to stay
  // centred. levelImages is filled left to right, lowest tower level first.
  for (int k = 0; k < kTowerLevelMarks; ++k) {
    RectTransform& mark = Place(world, "Level" + std::to_string(k), rect,
                                {static_cast<float>(k - 1) * 40.0f, -72}, {30, 30});
    engine::UiImage& image = Art(world, mark, "home/level_mark", kMarkUnavailable, false);
    image.SetColor(kMarkUnavailable);
    item.levelImages.emplace_back(&image);
  }
  RectTransform& arrow = Place(world, "Arrow", rect, {58, 78}, {60, 60});
  Art(world, arrow, "home/arrow_upgrade", kArrow, false);
  arrow.gameObject().SetActive(false);
  item.arrowMinimumUpgrade = &arrow.gameObject();
}

// An owned ability outside the deck: its icon on a card, with a glow behind while the level
// asks for it.
void BuildAbilityCard(engine::GameObject& root) {
  engine::World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(kCardSize);
  auto& card = root.AddComponent<AbilityDeckItemUI>();
  // Created before the face, so that it lies behind it. Its size is 130 * 1.3 = 169, which leaves
  // a rim of 19.5 showing on each side of the card.
  RectTransform& glow = Place(world, "Glow", rect, {}, kCardSize * 1.3f);
  Art(world, glow, "home/glow", kGlow, false);
  glow.gameObject().SetActive(false);
  card.glow = &glow.gameObject();
  RectTransform& face = Place(world, "Face", rect, {}, kCardSize);
  engine::UiImage& back = Art(world, face, "home/ability_card", kCard, true, ArtFit::Stretch);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&back);
  card.abilityButton = &button;
  card.iconAbility = &Icon(world, face, "Icon", "", {}, {104, 104});
}

// Puts picture and button on a child and leaves the root bare, so the two can be scaled
// separately. The child must keep the name Face, because Pulse looks it up by that name. Callers
// reach the face through the returned button's gameObject().
engine::Button& Medallion(engine::World& world, RectTransform& root, engine::Vec2 size,
                          std::string_view sprite, engine::Color fallback) {
  RectTransform& face = Place(world, "Face", root, {}, size);
  engine::UiImage& image = Art(world, face, sprite, fallback);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

// "Current": the medallion breathes, so the level to play next stands out. It moves the
// medallion, not the button's root, whose pop-in scales the root.
engine::Tween Pulse(engine::GameObject& object, engine::TweenManager& tweens) {
  engine::Transform* face = object.transform().Find("Face");
  // The state has to return a tween even when there is no Face, so it gets an empty sequence that
  // moves nothing.
  if (face == nullptr) return tweens.CreateSequence();
  return tweens.Scale(*face, {kPulseScale, kPulseScale, 1.0f}, kPulseSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

// Without a title, titleText keeps the value the component gave it, so code that writes the number
// must allow for a level item that has no label.
void BuildLevelItem(engine::GameObject& root, bool withTitle) {
  engine::World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(kLevelSize);
  auto& item = root.AddComponent<LevelItemView>();
  engine::Button& button = Medallion(
      world, rect, kLevelSize, withTitle ? "home/level_button" : "home/tutorial_flag", kLevelFace);
  item.levelButton = &button;
  if (withTitle) {
    // The number is a child of the medallion, so it breathes along with it; the stars hang on the
    // root and keep still.
    engine::Label& title = Text(world, RectTransform::Of(button.gameObject()), "Title", "", 58,
                                {0, 6}, {120, 90}, palette::kInk);
    title.SetBold(true);
    item.titleText = &title;
  }
  // The won stars share one parent, which shows only for a won level; each lies over its
  // unlit place.
  RectTransform& stars = Place(world, "Stars", rect, {0, 78}, {180, 70});
  // The places stand at (-56, 0), (0, 12) and (56, 0): edge to edge, with the middle one 12
  // higher.
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 at{static_cast<float>(i - 1) * 56.0f, i == 1 ? 12.0f : 0.0f};
    Art(world, Place(world, "Place" + std::to_string(i), stars, at, kStarSize), "home/star_off",
        kStarOff, false);
  }
  // A second pass over the same offsets, so that the won stars are created after the unlit places
  // and each covers its own. Change the offsets in both loops together.
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 at{static_cast<float>(i - 1) * 56.0f, i == 1 ? 12.0f : 0.0f};
    RectTransform& won = Place(world, "Star" + std::to_string(i), stars, at, kStarSize);
    item.starsImage.emplace_back(&Art(world, won, "home/star_on", palette::kTitle, false));
    // A won star shows only when both it and the shared parent are switched on; the parent alone
    // shows the unlit places.
    won.gameObject().SetActive(false);
  }
  stars.gameObject().SetActive(false);
  auto& animator = root.AddComponent<engine::StateAnimator>();
  animator.AddState(LevelItemView::kCurrentState, Pulse);
  item.animator = &animator;
}

void RegisterHomePrefabs(engine::World& world) {
  engine::TemplateRegistry& templates = world.templates();
  // The lambda is needed because BuildLevelItem has a second parameter: its default value is lost
  // when the function is passed by name, as the builders below are.
  templates.Register(kLevelItemTemplate, [](engine::GameObject& root) { BuildLevelItem(root); });
  templates.Register(kDungeonItemTemplate, [](engine::GameObject& root) {
    engine::World& w = root.world();
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta(kDungeonSize);
    auto& item = root.AddComponent<DungeonItemView>();
    engine::Button& button = Medallion(w, rect, kDungeonSize, "home/dungeon_gate", kDungeonFace);
    item.levelButton = &button;
    // The plate's centre is 88 below the gate's and it is 54 high, so it reaches down to -115, 20
    // past the gate's lower edge at -95.
    RectTransform& plate = Place(w, "Plate", rect, {0, -88}, {120, 54});
    Art(w, plate, "home/name_plate", palette::kPanel, false, ArtFit::Stretch);
    item.titleText = &Text(w, plate, "Title", "", 36, {0, 2}, {110, 50});
  });
  templates.Register(kWeaponItemTemplate, BuildWeaponItem);
  templates.Register(kAbilityDeckItemTemplate, BuildAbilityCard);
  templates.Register(kPathDotTemplate, [](engine::GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta(kDotSize);
    Art(root.world(), rect, "home/path_dot", kDot, false, ArtFit::Stretch);
  });
}

}  // namespace game
