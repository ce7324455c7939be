#include "game/scenes/tutorial_layout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/app_data.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"
#include "game/tutorial/tutorial_game_manager.h"
#include "game/tutorial/tutorial_overlay.h"
#include "game/tutorial/tutorial_ui_manager.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vec2;

constexpr engine::Color kMaskColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kGuideFallback{0.25f, 0.44f, 0.69f, 1.0f};
constexpr engine::Color kBubbleFallback{0.97f, 0.93f, 0.82f, 1.0f};
constexpr engine::Color kPointerFallback{1.0f, 0.82f, 0.25f, 1.0f};
constexpr engine::UiImage::Border kBubbleBorder{48, 48, 48, 48};
constexpr Vec2 kGuideSize{300, 360};
// The guide rests this far above the bottom edge.
constexpr float kGuideRest = 12.0f;
constexpr Vec2 kBubbleStartSize{600, 160};
// The bubble's middle is level with the top of the guide's head, high enough that an arrow
// down at the deck's buttons passes under it.
constexpr Vec2 kBubbleOffset{-20, 0};
constexpr int kBubbleFontSize = 40;
constexpr Vec2 kHandSize{140, 140};
constexpr Vec2 kArrowSize{100, 100};
constexpr Vec2 kLockLabelSize{760, 96};
constexpr float kLockLabelTop = 140.0f;

RectTransform& MaskPanel(engine::World& world, RectTransform& root, const std::string& name) {
  RectTransform& panel = RectTransform::Create(world, name, &root);
  panel.StretchToParent();
  Fill(panel, kMaskColor, /*blocks=*/true);
  return panel;
}

// A hidden pointer whose pivot is its tip.
RectTransform& Pointer(engine::World& world, RectTransform& root, const std::string& name,
                       const char* sprite, Vec2 size, Vec2 tip) {
  RectTransform& pointer = RectTransform::Create(world, name, &root);
  pointer.SetPivot(tip);
  pointer.SetSize(size);
  Art(world, pointer, sprite, kPointerFallback, /*blocks=*/false);
  pointer.gameObject().SetActive(false);
  return pointer;
}

}  // namespace

TutorialOverlay& BuildTutorialOverlay(engine::World& world, bool clickLock) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "TutorialCanvas");
  canvas.SetSortingOrder(kTutorialCanvasOrder);
  RectTransform& area = canvas.rectTransform();
  auto& overlay = area.gameObject().AddComponent<TutorialOverlay>();
  overlay.canvas = &area;

  RectTransform& root = RectTransform::Create(world, "Tutorial", &area);
  root.StretchToParent();
  overlay.root = &root.gameObject();
  overlay.top = &MaskPanel(world, root, "Top");
  overlay.bottom = &MaskPanel(world, root, "Bottom");
  overlay.left = &MaskPanel(world, root, "Left");
  overlay.right = &MaskPanel(world, root, "Right");

  // The guide stands at the bottom edge; his bubble grows out to his right (to his left when
  // he is mirrored) level with the top of his head.
  RectTransform& guide = Place(world, "Guide", root, {0, kGuideRest}, kGuideSize, {0, 0});
  guide.SetPivot({0.5f, 0.0f});
  guide.SetAnchoredPosition({kGuideSize.x, kGuideRest});
  overlay.vuzuv = &guide;
  overlay.vuzuvImage = &Art(world, guide, "tutorial/guide", kGuideFallback, /*blocks=*/false);
  RectTransform& bubble = Place(world, "Bubble", guide, kBubbleOffset, kBubbleStartSize, {1, 1});
  bubble.SetPivot({0.0f, 0.5f});
  bubble.SetAnchoredPosition(kBubbleOffset);
  engine::UiImage& bubbleImage =
      SlicedArt(world, bubble, "tutorial/bubble", kBubbleFallback, kBubbleBorder);
  // Catches taps over the whole bubble whatever its own image does (the home tutorial turns
  // that one off).
  RectTransform& catcher = RectTransform::Create(world, "Catcher", &bubble);
  catcher.StretchToParent();
  Fill(catcher, {0.0f, 0.0f, 0.0f, 0.0f}, /*blocks=*/true);
  auto& button = bubble.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&bubbleImage);
  // The bubble takes no press on a step with something else to press, yet the guide is still
  // speaking: it keeps its full colour instead of the washed-out look of a disabled button.
  engine::Selectable::Colors bubbleColors = button.colors();
  bubbleColors.disabled = bubbleColors.normal;
  button.SetColors(bubbleColors);
  overlay.imageTextBackground = &bubble;
  overlay.popupTotoraiButton = &button;
  engine::LocalizedLabel& text =
      Localized(world, bubble, "Text", "", "", kBubbleFontSize, {0, 0},
                kBubbleStartSize - TutorialOverlay::kBubbleMargin, palette::kInk);
  auto* label = text.gameObject().GetComponent<engine::Label>();
  label->SetWrap(true);
  overlay.bubbleText = label;
  overlay.descriptionText = &text;
  guide.gameObject().SetActive(false);

  overlay.arrowLeftUI =
      &Pointer(world, root, "ArrowLeft", "tutorial/arrow_left", kArrowSize, {0.0f, 0.5f});
  overlay.arrowTopUI =
      &Pointer(world, root, "ArrowTop", "tutorial/arrow_top", kArrowSize, {0.5f, 0.0f});
  overlay.arrowBottomUI =
      &Pointer(world, root, "ArrowBottom", "tutorial/arrow_bottom", kArrowSize, {0.5f, 1.0f});
  overlay.handUI = &Pointer(world, root, "Hand", "tutorial/hand", kHandSize, {1.0f, 1.0f});
  overlay.handTopUI =
      &Pointer(world, root, "HandTop", "tutorial/hand_top", kHandSize, {0.0f, 0.0f});
  overlay.handBottomRight = &Pointer(world, root, "HandBottomRight", "tutorial/hand_bottom_right",
                                     kHandSize, {0.0f, 1.0f});
  root.gameObject().SetActive(false);

  if (clickLock) {
    RectTransform& lock = RectTransform::Create(world, "ClickLock", &area);
    lock.StretchToParent();
    Fill(lock, {0.0f, 0.0f, 0.0f, 0.0f}, /*blocks=*/true);
    overlay.clickLock = &lock.gameObject().AddComponent<engine::Button>();
    // Under the HUD's top bar: at the bottom it would hide the deck's ability buttons.
    RectTransform& plaque =
        Place(world, "Plaque", lock, {0, -kLockLabelTop}, kLockLabelSize, {0.5f, 1});
    SlicedArt(world, plaque, "tutorial/lock_plaque", palette::kPanel, {28, 28, 28, 28},
              /*blocks=*/false);
    overlay.tutorialProgressText =
        &ShrinkToFit(*Localized(world, plaque, "Text", "tut_in_progress", "Tutorial...", 40, {0, 0},
                                kLockLabelSize - Vec2{48, 16})
                          .gameObject()
                          .GetComponent<engine::Label>());
    lock.gameObject().SetActive(false);
  }
  return overlay;
}

TutorialGameManager& BuildBattleTutorial(engine::World& world) {
  TutorialOverlay& overlay = BuildTutorialOverlay(world, /*clickLock=*/true);
  auto& tutorial = world.CreateObject("BattleTutorial").AddComponent<TutorialGameManager>();
  tutorial.overlay = &overlay;
  if (const AppData* data = AppData::Instance(world))
    tutorial.tutorials = data->tutorials().battleSteps;
  return tutorial;
}

TutorialUIManager& BuildHomeTutorial(engine::World& world) {
  TutorialOverlay& overlay = BuildTutorialOverlay(world, /*clickLock=*/false);
  auto& tutorial = world.CreateObject("HomeTutorial").AddComponent<TutorialUIManager>();
  tutorial.overlay = &overlay;
  if (const AppData* data = AppData::Instance(world))
    tutorial.tutorials = data->tutorials().homeSteps;
  return tutorial;
}

}  // namespace game
