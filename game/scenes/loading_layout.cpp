#include "game/scenes/loading_layout.h"

#include <string>

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_tween.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/loading_view.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// Above the HUD, the tower ring and the battle popups.
constexpr int kLoadingCanvasOrder = 100;
using palette::kInk;
constexpr engine::Color kTitle{0.95f, 0.85f, 0.55f, 1.0f};
constexpr engine::Color kBarBack{0.16f, 0.11f, 0.08f, 1.0f};
constexpr engine::Color kBarFill = palette::kButton;
// How far each cloud bank reaches past the middle of the screen, so the two overlap.
constexpr float kCloudOverlap = 260.0f;
constexpr float kCloudBleed = 40.0f;
constexpr float kCloudPartSeconds = 0.9f;

// One cloud bank over its half of the screen, reaching past the middle.
RectTransform& CloudBank(engine::World& world, RectTransform& clouds, bool left) {
  RectTransform& bank = RectTransform::Create(world, left ? "Left" : "Right", &clouds);
  bank.SetAnchors({left ? 0.0f : 0.5f, 0.0f}, {left ? 0.5f : 1.0f, 1.0f});
  bank.SetPivot({left ? 0.0f : 1.0f, 0.5f});
  // A little taller than the screen, so no row of pixels shows the map at the edges.
  bank.SetSizeDelta({kCloudOverlap, kCloudBleed});
  bank.SetAnchoredPosition({});
  Picture(world, bank, left ? "ui/loading_cloud_left" : "ui/loading_cloud_right");
  return bank;
}

// "Intro": the two banks slide out to their sides on real time.
engine::Tween PartClouds(engine::GameObject& object, engine::TweenManager& tweens) {
  auto* clouds = object.GetComponent<RectTransform>();
  engine::Sequence sequence = tweens.CreateSequence();
  if (clouds == nullptr) return sequence;
  const float away = clouds->size().x * 0.5f + kCloudOverlap;
  for (const char* name : {"Left", "Right"}) {
    engine::Transform* bank = object.transform().Find(name);
    auto* rect = bank != nullptr ? bank->gameObject().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) continue;
    const float x = name[0] == 'L' ? -away : away;
    sequence.Join(engine::TweenAnchoredPosition(tweens, *rect, {x, 0.0f}, kCloudPartSeconds)
                      .SetEase(engine::Ease::InQuad));
  }
  return sequence;
}

// A hint card: its picture, its title and its description.
void HintCard(engine::World& world, RectTransform& panel, const std::string& name, float x,
              engine::Ref<engine::UiImage>& image, engine::Ref<engine::Label>& title,
              engine::Ref<engine::Label>& description) {
  RectTransform& card = Place(world, name, panel, {x, 40}, {620, 500});
  Picture(world, card, "ui/hint_card");
  image = &Icon(world, card, "Image", "", {0, 110}, {220, 220});
  // Texts shrink to fit: some languages run much longer than others.
  title = &Text(world, card, "Title", "", 44, {0, -40}, {560, 70}, kInk);
  title->SetBold(true);
  title->SetAutoSize(true, 28, 44);
  engine::Label& body = Text(world, card, "Description", "", 30, {0, -140}, {560, 130}, kInk);
  body.SetWrap(true);
  body.SetAutoSize(true, 18, 30);
  description = &body;
}

}  // namespace

LoadingView& BuildLoadingView(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "LoadingCanvas");
  canvas.SetSortingOrder(kLoadingCanvasOrder);
  RectTransform& overlay = RectTransform::Create(world, "Loading", &canvas.rectTransform());
  overlay.StretchToParent();
  auto& view = overlay.gameObject().AddComponent<LoadingView>();

  RectTransform& clouds = RectTransform::Create(world, "Clouds", &overlay);
  clouds.StretchToParent();
  CloudBank(world, clouds, true);
  CloudBank(world, clouds, false);
  auto& animator = clouds.gameObject().AddComponent<engine::StateAnimator>();
  animator.SetUnscaledTime(true);
  animator.AddState("Intro", PartClouds);
  view.cloudAnimator = &animator;

  RectTransform& popup = RectTransform::Create(world, "Popup", &overlay);
  popup.StretchToParent();
  view.popup = &popup.gameObject();
  RectTransform& panel = Place(world, "Panel", popup, {0, 0}, {1480, 860});
  Picture(world, panel, "ui/loading_panel");
  Localized(world, panel, "Title", "TITLE_GAME", "Gatehold", 96, {0, 350}, {1200, 120}, kTitle);
  HintCard(world, panel, "Hint1", -330, view.image1, view.title1, view.description1);
  HintCard(world, panel, "Hint2", 330, view.image2, view.title2, view.description2);

  RectTransform& slide = Place(world, "Slide", panel, {0, -330}, {900, 44});
  Fill(slide, kBarBack, true);
  RectTransform& fill = RectTransform::Create(world, "Fill", &slide);
  fill.StretchToParent();
  fill.SetSizeDelta({-8, -8});
  engine::UiImage& fillImage = Fill(fill, kBarFill, true);
  fillImage.SetType(engine::UiImage::Type::Filled);
  view.slider = &fillImage;
  view.slideParent = &slide.gameObject();

  // The tap-to-start button covers the whole screen: a tap anywhere starts.
  RectTransform& tap = RectTransform::Create(world, "TapToStart", &popup);
  tap.StretchToParent();
  Fill(tap, {0.0f, 0.0f, 0.0f, 0.0f}, true);
  view.tapToStartButton = &tap.gameObject().AddComponent<engine::Button>();
  RectTransform& caption = Place(world, "Caption", tap, {0, -330}, {900, 90});
  Picture(world, caption, "ui/hint_card");
  view.tapToStartText = &Text(world, caption, "Text", "", 52, {0, 0}, {900, 90}, kInk);
  view.tapToStartParent = &tap.gameObject();
  return view;
}

}  // namespace game
