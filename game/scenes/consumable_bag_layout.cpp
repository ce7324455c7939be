/*
 * Builds the consumables bag beside the ability bar and returns its panel component with the parts
 * wired in. A holder object carries the component; under it stand the item column, the pointer,
 * the bag button with its overlays, and the guide button. The items are not created here: the
 * panel receives their template names and the column to put them in. The unlock animation is
 * stored as a named state on the lock and builds its tweens when that state's callback runs.
 * Creation order decides what is drawn on top.
 */
#include "game/scenes/consumable_bag_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/panel_consumable_ability.h"
#include "game/prefabs/consumable_prefabs.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// Reference pixels. The bag stands just right of the ability bar, its column of items rising
// above it; the sprites are drawn at these sizes (tools/make_consumable_sprites.py).
constexpr engine::Vec2 kBagSize{180, 180};
constexpr float kBagGap = 30;
constexpr float kColumnGap = 30;
constexpr float kColumnWidth = 200;
constexpr int kColumnPadding = 16;
constexpr float kColumnSpacing = 6;
constexpr engine::Vec2 kTailSize{60, 34};
constexpr engine::Vec2 kGuideSize{72, 72};
constexpr float kGuideInset = 6;
constexpr engine::Vec2 kLockoutSize{150, 18};
constexpr engine::Vec2 kPotionPlateSize{120, 52};
constexpr engine::Vec2 kLockBodySize{96, 84};
constexpr engine::Vec2 kShackleSize{76, 64};
constexpr engine::Color kBagFallback{0.54f, 0.35f, 0.2f, 1.0f};
constexpr engine::Color kLockoutFallback{0.79f, 0.65f, 1.0f, 1.0f};
constexpr engine::Color kLockFallback = palette::kGold;
constexpr engine::Color kShackleFallback{0.6f, 0.64f, 0.68f, 1.0f};
// White leaves the sprite's own colours unchanged, and the two greys darken it for the button's
// other states.
constexpr engine::Button::Colors kBagColors{
    engine::Color::White(), {0.85f, 0.85f, 0.85f, 1.0f}, {0.6f, 0.6f, 0.6f, 1.0f}};

// The unlock, on real time (the game is paused meanwhile): the lock shakes, its shackle springs
// up, then it swells and fades; it ends well inside the bag's two-second stay at the centre.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShackleLift = 30;
constexpr float kShackleSeconds = 0.25f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kFadeScale = 1.5f;

// Gives the lock its unlock animation. The canvas group sits on the lock's root so that body and
// shackle fade together, and it does not block input, so the lock never holds presses back from
// the bag beneath.
void AddUnLockState(engine::GameObject& lock, engine::GameObject& shackle) {
  auto& group = lock.AddComponent<engine::CanvasGroup>();
  group.SetBlocksInput(false);
  auto& animator = lock.AddComponent<engine::StateAnimator>();
  // On scaled time the pause would hold the tweens at their start.
  animator.SetUnscaledTime(true);
  // The callback outlives this function, so it captures checked references by value. If the
  // shackle or the group is destroyed first, the reference reads as null and that part is skipped.
  const engine::Ref<engine::GameObject> arm(&shackle);
  const engine::Ref<engine::CanvasGroup> fade(&group);
  animator.AddState(PanelConsumableAbility::kUnLockState, [arm, fade](
                                                              engine::GameObject& body,
                                                              engine::TweenManager& tweens) {
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.ShakePosition(body.transform(), kShakeSeconds, {8.0f, 4.0f, 0.0f}, 14));
    if (engine::GameObject* shackle = arm.get()) {
      // The target is worked out from the shackle's position when the callback runs: placed at y
      // 58, it rises to 88.
      const engine::Vec3 at = shackle->transform().localPosition();
      sequence.Append(tweens.LocalMove(
          shackle->transform(), at + engine::Vec3{0.0f, kShackleLift, 0.0f}, kShackleSeconds));
    }
    // The swelling is appended and the fade joined to it, so both begin at 0.75 s and end at 1.35
    // s (0.5 + 0.25 + 0.6). Without the shackle the lift is left out and they begin at 0.5 s.
    sequence.Append(tweens.Scale(body.transform(), engine::Vec3::One() * kFadeScale, kFadeSeconds));
    // With the group gone, the getter gives the end value 0 and the setter does nothing, so the
    // tween can still run out.
    sequence.Join(tweens.To<float>(
        fade, [fade] { return fade ? fade->alpha() : 0.0f; },
        [fade](float alpha) {
          if (fade) fade->SetAlpha(alpha);
        },
        0.0f, kFadeSeconds));
    return sequence;
  });
}

RectTransform& BuildColumn(engine::World& world, RectTransform& holder,
                           PanelConsumableAbility& bag) {
  // Above the bag, growing upwards from its bottom edge; the items and separators come from
  // their templates at set-up.
  RectTransform& column =
      Place(world, "Column", holder, {0, kColumnGap}, {kColumnWidth, 0}, {0.5f, 1});
  // The pivot is moved to the bottom edge so that added height goes upwards. The position is then
  // set again because it refers to the pivot.
  column.SetPivot({0.5f, 0.0f});
  column.SetAnchoredPosition({0, kColumnGap});
  // The panel takes presses, so a press between the items never reaches the road beneath.
  Art(world, column, "ui/bag_column", palette::kPanel, true, ArtFit::Stretch);
  auto& layout = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.SetPadding({kColumnPadding, kColumnPadding, kColumnPadding, kColumnPadding});
  layout.SetSpacing(kColumnSpacing);
  layout.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
  // Replaces the height of 0 given above with what the layout group asks for. Two items of 100 px
  // would give 16 + 100 + 6 + 100 + 16 = 238. The width stays at 200.
  column.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
      engine::ContentSizeFitter::Fit::PreferredSize);
  // One group on the column lets the panel control the opacity and input of all the items at once.
  bag.itemsGroup = &column.gameObject().AddComponent<engine::CanvasGroup>();
  return column;
}

// Everything made here is a child of the bag's face, so it follows the face when the panel moves
// it. Only the face's image takes presses; the lockout bar, potion plate and lock are overlays
// that let them through.
void BuildBagButton(engine::World& world, RectTransform& holder, PanelConsumableAbility& bag) {
  RectTransform& face = Place(world, "Bag", holder, {}, kBagSize);
  bag.closeBag = "ui/bag_closed";
  bag.openBag = "ui/bag_open";
  engine::UiImage& image = Art(world, face, bag.closeBag, kBagFallback, true);
  bag.bagImage = &image;
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.SetColors(kBagColors);
  bag.bagButton = &button;

  engine::UiImage& lockout =
      Art(world, Place(world, "Lockout", face, {0, 44}, kLockoutSize, {0.5f, 0}),
          "ui/bag_lockout_fill", kLockoutFallback, false, ArtFit::Stretch);
  lockout.SetType(engine::UiImage::Type::Filled);
  lockout.SetFillMethod(engine::UiImage::FillMethod::Horizontal);
  lockout.SetFillOrigin(engine::UiImage::FillOrigin::Left);
  // Nothing of the bar is drawn at 0, so it stays unseen until the panel fills it.
  lockout.SetFillAmount(0.0f);
  bag.sliderImage = &lockout;

  // Lowered by half its own height, 26 px, so the plate sits around the bag's bottom edge.
  RectTransform& potions =
      Place(world, "Potions", face, {0, -kPotionPlateSize.y / 2}, kPotionPlateSize, {0.5f, 0});
  Art(world, potions, "ui/bag_potion_plate", palette::kPanel, false, ArtFit::Stretch);
  Art(world, Place(world, "Icon", potions, {10, 0}, {36, 42}, {0, 0.5f}), "shop/potion_1",
      palette::kGem, false);
  engine::Label& count = Text(world, potions, "Text", "0", 34, {20, 0}, {74, 46});
  count.SetBold(true);
  // Keeps longer counts within the 74 px box.
  ShrinkToFit(count);
  bag.pattionSourceText = &count;

  // The lock's root has no image of its own. A child is drawn over its parent, so the body has to
  // be a sibling made after the shackle to cover it.
  RectTransform& lock = Place(world, "Lock", face, {0, -6}, kLockBodySize);
  // The shackle's lower end is at 58 - 32 = 26 and the body's top at 42, so 16 px are tucked
  // behind the body. The lift of 30 px brings the end to 56, clear of it.
  RectTransform& shackle = Place(world, "Shackle", lock, {0, 58}, kShackleSize);
  Art(world, shackle, "ui/bag_lock_shackle", kShackleFallback, false);
  // The body is drawn over the shackle's ends.
  Art(world, Place(world, "Body", lock, {}, kLockBodySize), "ui/bag_lock_body", kLockFallback,
      false);
  AddUnLockState(lock.gameObject(), shackle.gameObject());
  bag.lockObject = &lock.gameObject();
}

}  // namespace

PanelConsumableAbility& BuildConsumableBag(engine::World& world, RectTransform& bar) {
  // Measured from the bar's bottom-right corner. The offset of 210 is the gap plus the bag's own
  // width, which puts the whole bag outside the bar.
  RectTransform& holder =
      Place(world, "ConsumableBag", bar, {kBagGap + kBagSize.x, 0}, kBagSize, {1, 0});
  auto& bag = holder.gameObject().AddComponent<PanelConsumableAbility>();
  bag.linePrefab = kConsumableLineTemplate;
  bag.wizardPrefab = kWizardTemplate;
  bag.potionEffectPrefab = kPotionEffectTemplate;

  bag.parentAbility = &BuildColumn(world, holder, bag);
  // The pointer joining the open column to the bag.
  RectTransform& tail = Place(world, "PanelOpen", holder, {0, kColumnGap}, kTailSize, {0.5f, 1});
  // Hung from its top edge at the column's bottom, 30 px above the bag. Being 34 px high, the
  // pointer reaches 4 px into the bag's area and leaves no gap.
  tail.SetPivot({0.5f, 1.0f});
  Art(world, tail, "ui/bag_tail", palette::kPanel, false, ArtFit::Stretch);
  tail.gameObject().SetActive(false);
  bag.panelOpen = &tail.gameObject();

  // Comes after the pointer and before the guide button, so the bag covers the pointer's tip and
  // the guide is drawn over the bag's corner.
  BuildBagButton(world, holder, bag);
  // The guide sits on the bag's top-left corner.
  bag.guideButton =
      &ArtButton(world, holder, "Guide", "ui/button_guide", palette::kButton,
                 {-kBagSize.x / 2 + kGuideInset, kBagSize.y / 2 - kGuideInset}, kGuideSize);
  return bag;
}

}  // namespace game
