/*
 * Turns a plan of places into the scrolling level map. WindingRoadPlan computes the places alone
 * and touches no world, so a plan can be made or changed before anything is built. BuildLevelMap
 * then lays ground, roads, scenery, path dots, level buttons and the hand on one landscape, in
 * that order because later siblings are drawn over earlier ones. It hands LevelUI the pointers and
 * template names it works with. Places are measured from the landscape's bottom centre, so the
 * children laid on them use the anchor {0.5, 0}.
 */
#include "game/scenes/level_map_layout.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/upgrade/upgrade_screen.h"
#include "game/prefabs/home_prefabs.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"
#include "game/scenes/upgrade_layout.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vec2;

constexpr engine::Color kGround{0.55f, 0.76f, 0.4f, 1.0f};
constexpr engine::Color kRoad{0.85f, 0.75f, 0.55f, 1.0f};
constexpr engine::Color kBadge{0.86f, 0.2f, 0.16f, 1.0f};
// The winding road: the first level's height, the rise from one level to the next, how far the
// road swings to either side, and the turn between two levels.
constexpr float kFirstLevelY = 420.0f;
constexpr float kLevelRise = 250.0f;
constexpr float kSwing = 380.0f;
constexpr float kTurn = std::numbers::pi_v<float> / 3.0f;
constexpr float kDungeonAside = 520.0f;
constexpr float kTopMargin = 320.0f;
constexpr float kRoadWidth = 84.0f;
constexpr float kSpurWidth = 60.0f;
constexpr float kGroundTileHeight = 1080.0f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kHandBob = 24.0f;
constexpr float kHandBobSeconds = 0.45f;

// A straight piece of road from a to b, laid under the buttons.
void RoadPiece(engine::World& world, RectTransform& parent, Vec2 a, Vec2 b, float width,
               std::string_view sprite) {
  // The piece runs past both ends by 0.3 of its width, so neighbours overlap at a bend and leave
  // no notch: at width 84 that is about 25 pixels at each end.
  const Vec2 along = b - a;
  RectTransform& piece = Place(world, "Road", parent, (a + b) * 0.5f,
                               {along.Length() + width * 0.6f, width}, {0.5f, 0.0f});
  // Rotation turns about the pivot, so the pivot moves to the centre. The position is then set
  // again, because it places the pivot and the midpoint must now be the piece's centre.
  piece.SetPivot(kCentre);
  piece.SetAnchoredPosition((a + b) * 0.5f);
  Art(world, piece, sprite, kRoad, false, ArtFit::Stretch);
  // atan2 copes with a vertical piece, where along.x is 0 and a plain division would fail. A road
  // to the upper left gets an angle between 90 and 180 degrees.
  piece.transform().SetLocalRotation(std::atan2(along.y, along.x) * kDegreesPerRadian);
}

// Trees, rocks and houses off the road: a fixed scatter, the same at every opening.
void Scenery(engine::World& world, RectTransform& landscape, const LevelMapPlan& plan) {
  static constexpr const char* kSprites[] = {"map/tree1", "map/tree2", "map/tree3",
                                             "map/stone", "map/tree1", "map/house"};
  static constexpr Vec2 kSizes[] = {{110, 110}, {120, 120}, {96, 96},
                                    {80, 62},   {110, 110}, {130, 112}};
  // The seed is local and constant, so each call draws the same series. Each item takes three
  // draws, for x, y and kind in that order; adding or reordering a draw moves everything placed
  // after it.
  unsigned seed = 7;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat in short cycles, so eight are shifted out. The
    // result runs from 0 to 0.999 and never reaches 1; the unsigned multiplication above wraps by
    // definition.
    return static_cast<float>((seed >> 8) % 1000) / 1000.0f;
  };
  for (std::size_t i = 0; i < plan.levels.size(); ++i) {
    const Vec2 level = plan.levels[i];
    for (int k = 0; k < 3; ++k) {
      // Away from the road: on the side the road is not swinging to.
      const float side = level.x > 0.0f ? -1.0f : 1.0f;
      // At least 260 from the level's centre, across the middle: a level at x = 190 gets things
      // from -70 down to about -490.
      const float x = level.x + side * (260.0f + next() * 420.0f);
      const float y = level.y - 90.0f + next() * 200.0f;
      // The draw stays below 1, so the product stays below 6 and the index fits both six-entry
      // tables. kSprites and kSizes are read with the same index and must keep the same length and
      // order.
      const std::size_t kind = static_cast<std::size_t>(next() * 6.0f) % 6;
      RectTransform& thing = Place(world, "Scenery", landscape, {x, y}, kSizes[kind], {0.5f, 0.0f});
      Art(world, thing, kSprites[kind], kGround, false);
    }
  }
}

engine::Button& ArtButton(engine::World& world, RectTransform& rect, std::string_view sprite) {
  engine::UiImage& image = Art(world, rect, sprite, palette::kButton);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

// "Point": the hand bobs over the level it points at.
engine::Tween Bob(engine::GameObject& object, engine::TweenManager& tweens) {
  // Only the child called "Art" moves, so the hand's own position stays free to be set while the
  // bob runs. Without that child the state plays an empty sequence.
  engine::Transform* art = object.transform().Find("Art");
  if (art == nullptr) return tweens.CreateSequence();
  const engine::Vec3 from = art->localPosition();
  // Endless back and forth between the height found at the start and 24 above it, 0.45 seconds
  // each way.
  return tweens.LocalMove(*art, {from.x, from.y + kHandBob, from.z}, kHandBobSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

LevelMapPlan WindingRoadPlan(int levels, const std::vector<std::pair<int, int>>& dungeons) {
  LevelMapPlan plan;
  plan.tutorial = {0.0f, 170.0f};
  for (int i = 0; i < levels; ++i) {
    // Starting half a turn in puts the sine at 30, 90, 150, 210, 270 and 330 degrees, so x goes
    // 190, 380, 190, -190, -380, -190 and then repeats. No level lands on x = 0, so the sign of x
    // always tells which side the road swings to; dungeons and scenery rely on that.
    const float x = kSwing * std::sin(static_cast<float>(i) * kTurn + kTurn * 0.5f);
    plan.levels.push_back({std::round(x), kFirstLevelY + kLevelRise * static_cast<float>(i)});
  }
  for (const auto& [number, beside] : dungeons) {
    // Pairs with a number below 1 or a level that is not in the plan are dropped without notice.
    // This also keeps both index calculations below in range.
    if (number < 1 || beside < 1 || beside > levels) continue;
    if (plan.dungeons.size() < static_cast<std::size_t>(number)) {
      // The list grows to the highest number seen and the slots between stay empty: dungeon 13
      // alone leaves twelve empty slots before it. A number given twice keeps its last place.
      plan.dungeons.resize(static_cast<std::size_t>(number));
    }
    const Vec2 level = plan.levels[static_cast<std::size_t>(beside) - 1];
    // Beside level 4, at x = -190, a dungeon lands at x = 330; beside level 8, at x = 380, it
    // lands at -140.
    const float x = level.x > 0.0f ? level.x - kDungeonAside : level.x + kDungeonAside;
    plan.dungeons[static_cast<std::size_t>(number) - 1] =
        LevelMapPlan::Dungeon{{x, level.y + 40.0f}, beside};
  }
  // The top margin is added to the highest level, or to the tutorial when there are no levels.
  // Twelve levels end at 420 + 11 * 250 = 3170, which makes the landscape 3490 high.
  plan.height = (plan.levels.empty() ? plan.tutorial.y : plan.levels.back().y) + kTopMargin;
  return plan;
}

LevelMapPlan ShippedLevelMapPlan() {
  return WindingRoadPlan(12, {{13, 4}, {14, 8}});
}

LevelUI& BuildLevelMap(engine::World& world, RectTransform& parent, const LevelMapPlan& plan) {
  RectTransform& map = Place(world, "LevelMap", parent, {}, {});
  map.StretchToParent();
  auto& ui = map.gameObject().AddComponent<LevelUI>();
  // Read after the stretch, so it is the place where the full-screen map rests.
  ui.mainPosition = map.anchoredPosition();
  ui.levelItemPrefab = kLevelItemTemplate;
  ui.dungeonItemPrefab = kDungeonItemTemplate;
  ui.lineDirection = kPathDotTemplate;

  RectTransform& viewport = Place(world, "Scroll", map, {}, {});
  viewport.StretchToParent();
  // No mask: the map covers the whole screen, and the renderer drops what lies off it.
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
  scroll.SetHorizontal(false);
  ui.scrollView = &scroll;
  // The landscape spans the view's width and the plan's height, from the bottom up.
  RectTransform& landscape = RectTransform::Create(world, "Landscape", &viewport);
  // Anchored along the bottom edge: a width delta of 0 means the parent's full width, while the
  // height is the plan's own.
  landscape.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  landscape.SetPivot({0.5f, 0.0f});
  landscape.SetSizeDelta({0.0f, plan.height});
  landscape.SetAnchoredPosition({0.0f, 0.0f});
  scroll.SetContent(&landscape);
  // Tiles start at 0, 1080, 2160 and so on while below the plan's height. A height of 3490 takes
  // four, and the last one reaches past the top so that no strip stays bare.
  for (float y = 0.0f; y < plan.height; y += kGroundTileHeight) {
    RectTransform& tile = RectTransform::Create(world, "Ground", &landscape);
    tile.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    tile.SetPivot({0.5f, 0.0f});
    tile.SetSizeDelta({0.0f, kGroundTileHeight});
    tile.SetAnchoredPosition({0.0f, y});
    // The ground catches the presses that drag the landscape.
    Art(world, tile, "home/map_ground", kGround, true, ArtFit::Stretch);
  }
  Vec2 previous = plan.tutorial;
  for (const Vec2 level : plan.levels) {
    RoadPiece(world, landscape, previous, level, kRoadWidth, "map/road1");
    previous = level;
  }
  for (const std::optional<LevelMapPlan::Dungeon>& dungeon : plan.dungeons) {
    // Slots without a dungeon get no spur. For the others besideLevel counts from 1 and must name
    // a level of the plan, since it is used as an index here.
    if (!dungeon) continue;
    RoadPiece(world, landscape, plan.levels[static_cast<std::size_t>(dungeon->besideLevel) - 1],
              dungeon->place, kSpurWidth, "map/road4");
  }
  Scenery(world, landscape, plan);

  // The places of the buttons.
  const auto node = [&](const std::string& name, Vec2 at) -> RectTransform& {
    return Place(world, name, landscape, at, {10, 10}, {0.5f, 0.0f});
  };
  for (std::size_t i = 0; i < plan.levels.size(); ++i) {
    ui.levelPositions.emplace_back(&node("LevelPlace" + std::to_string(i + 1), plan.levels[i]));
  }
  // Empty slots add a null entry instead of being skipped, so the index still equals the dungeon's
  // number minus one.
  for (std::size_t i = 0; i < plan.dungeons.size(); ++i) {
    ui.dungeonPositions.emplace_back(
        plan.dungeons[i] ? &node("DungeonPlace" + std::to_string(i + 1), plan.dungeons[i]->place)
                         : nullptr);
  }
  // The dots' parent comes before the buttons' parent, so the dots are drawn under the level
  // buttons.
  RectTransform& paths = Place(world, "Paths", landscape, {}, {});
  paths.StretchToParent();
  ui.parentPaths = &paths;
  RectTransform& buttons = Place(world, "Levels", landscape, {}, {});
  buttons.StretchToParent();
  ui.parentLevel = &buttons;
  RectTransform& tutorial =
      Place(world, "TutorialLevel", landscape, plan.tutorial, {150, 150}, {0.5f, 0.0f});
  // Same correction as for a road piece: with the pivot in the centre, the position is given again
  // so that the button is centred on its place.
  tutorial.SetPivot(kCentre);
  tutorial.SetAnchoredPosition(plan.tutorial);
  BuildLevelItem(tutorial.gameObject(), false);
  tutorial.gameObject().SetActive(false);
  // Looked up only after BuildLevelItem has filled the object.
  ui.tutorialLevel = tutorial.gameObject().GetComponent<LevelItemView>();

  RectTransform& hand = Place(world, "Hand", landscape, {}, {120, 120}, {0.5f, 0.0f});
  // The name must stay "Art", since Bob finds this child by it.
  RectTransform& handArt = Place(world, "Art", hand, {40, 90}, {120, 120});
  Art(world, handArt, "home/hand", palette::kButton, false);
  auto& bob = hand.gameObject().AddComponent<engine::StateAnimator>();
  bob.AddState("Point", Bob);
  bob.SetDefaultState("Point");
  hand.gameObject().SetActive(false);
  ui.handGuideLevelOne = &hand.gameObject();

  // The map's own controls, over the landscape.
  RectTransform& total = Place(world, "StarTotal", map, {0, -190}, {360, 100}, {0.5f, 1.0f});
  Art(world, total, "home/star_plate", palette::kPanel, false, ArtFit::Stretch);
  Art(world, Place(world, "Star", total, {-120, 0}, {80, 80}), "home/star_on", palette::kTitle,
      false);
  ui.totalStarText = &Text(world, total, "Text", "0 / 0", 48, {40, 0}, {240, 90});
  RectTransform& back = Place(world, "Back", map, {40, 40}, {140, 140}, {0.0f, 0.0f});
  ui.backButton = &ArtButton(world, back, "home/button_back");
  RectTransform& upgrade = Place(world, "Upgrade", map, {-40, 220}, {150, 150}, {1.0f, 0.0f});
  ui.upgradeButton = &ArtButton(world, upgrade, "home/button_upgrade");
  RectTransform& badge = Place(world, "Badge", upgrade, {55, 55}, {50, 50});
  Art(world, badge, "home/badge", kBadge, false);
  badge.gameObject().SetActive(false);
  ui.badgeUpgradeButton = &badge.gameObject();
  RectTransform& guide = Place(world, "Guide", map, {-40, 40}, {150, 150}, {1.0f, 0.0f});
  ui.guideButton = &ArtButton(world, guide, "home/button_guide");

  // Created last in the map, so it covers the landscape and the map's controls when shown; it
  // starts hidden.
  RectTransform& upgradeScreen = Place(world, "UpgradeScreen", map, {}, {});
  upgradeScreen.StretchToParent();
  ui.upgradeScreen = &BuildUpgradeScreen(world, upgradeScreen);
  upgradeScreen.gameObject().SetActive(false);
  return ui;
}

}  // namespace game
