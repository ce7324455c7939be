/*
 * Drives the loading screen from its hints to the tap that starts play. InitView resets the state
 * and fills the screen, UpdateLoading moves the bar, and FinishLoading sets the flag without which
 * OnStartClick ignores taps. An accepted tap starts the HideLoading routine, which launches the
 * camera zoom, and the callback at the end of that zoom deactivates the view. Captions are bound
 * to their keys rather than written once, so they follow a change of language.
 */
#include "game/battle_ui/loading_view.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
  if (engine::GameObject* object = ref.get()) object->SetActive(active);
}

// A tween of the camera's size; it targets the camera's object, so killing the camera's
// tweens ends it too.
engine::Tween CameraSize(engine::World& world, engine::Camera& camera, float to, float seconds) {
  // Both callbacks test this handle, so a camera that goes away during the tween is not touched.
  engine::Ref<engine::Camera> handle(camera);
  return world.tweens().To<float>(
      &camera.gameObject(), [handle] { return handle ? handle->orthographicSize() : 0.0f; },
      [handle](float size) {
        if (handle) handle->SetOrthographicSize(size);
      },
      to, seconds);
}

// The label shows the key's text in the selected language, and follows later changes.
void BindLabel(engine::LocalizedText& text, engine::Localization& localization,
               const engine::Ref<engine::Label>& label, const std::string& key) {
  // The callback keeps its own copy of the reference, because it can run on a language change long
  // after the caller's label array is gone.
  engine::Ref<engine::Label> target = label;
  text.Bind(localization, [target](const std::string& shown) {
    if (engine::Label* l = target.get()) l->SetText(shown);
  });
  text.SetKey(key);
}

}  // namespace

void LoadingView::InitView() {
  // A screen shown again must start afresh: with tapped_ still set, OnStartClick would refuse the
  // new tap.
  value_ = 0.0f;
  finished_ = false;
  tapped_ = false;
  BindClick(tapToStartButton, *this, &LoadingView::OnStartClick);
  if (auto* localization = world().GetSystem<engine::Localization>()) {
    BindLabel(tapText_, *localization, tapToStartText, kTapToStartKey);
  }
  ShowHints();
  // Both objects need switching on, since the tap deactivates the popup and the end of the zoom
  // deactivates the view itself.
  gameObject().SetActive(true);
  SetActive(popup, true);
  ShowLoading();
  if (engine::UiImage* bar = slider.get()) bar->SetFillAmount(0.0f);
}

void LoadingView::ShowHints() {
  AppData* data = AppData::Instance(world());
  // Without a data store the hint labels and images keep what they had.
  if (data == nullptr) return;
  const HintLoadingData& hint = data->GetGuideLoading();
  // The configuration check guarantees two hints per set; a set that still has fewer shows
  // what it has rather than reading past its end.
  if (hint.HintItems.size() < 2) {
    engine::Log::Error("loading hints: a hint set holds {} hints, the screen shows two",
                       hint.HintItems.size());
  }
  engine::Localization* localization = world().GetSystem<engine::Localization>();
  const std::array<engine::Ref<engine::Label>, 4> labels{title1, title2, description1,
                                                         description2};
  const std::array<engine::Ref<engine::UiImage>, 2> images{image1, image2};
  for (std::size_t i = 0; i < 2; ++i) {
    // With a single hint, the second pass hides image2 and blanks title2 and description2.
    const bool present = i < hint.HintItems.size();
    if (engine::UiImage* image = images[i].get()) {
      image->gameObject().SetActive(present);
      if (present) SetSprite(world(), *image, hint.HintItems[i].Image);
    }
    for (std::size_t part = 0; part < 2; ++part) {
      // Titles fill slots 0 and 1, descriptions 2 and 3, in the order of the labels array. The
      // second hint's description has part 1 and i 1, which gives slot 3.
      const std::size_t slot = part * 2 + i;
      engine::LocalizedText& text = hintTexts_[slot];
      engine::Label* label = labels[slot].get();
      if (!present || label == nullptr || localization == nullptr) {
        // Unbound before the label is cleared, so an earlier binding cannot write its text back on
        // a language change.
        text.Unbind();
        if (label != nullptr) label->SetText("");
        continue;
      }
      const HintItem& item = hint.HintItems[i];
      BindLabel(text, *localization, labels[slot], part == 0 ? item.Title : item.Description);
    }
  }
}

void LoadingView::UpdateLoading(float value) {
  // The value is stored and shown as given, without clamping, so the caller keeps it within range.
  value_ = value;
  if (engine::UiImage* bar = slider.get()) bar->SetFillAmount(value);
}

void LoadingView::FinishLoading() {
  // ShowTapToStart only swaps the panels; it is this flag that makes the button's taps count.
  finished_ = true;
  ShowTapToStart();
}

void LoadingView::ShowTapToStart() {
  SetActive(slideParent, false);
  SetActive(tapToStartParent, true);
}

void LoadingView::ShowLoading() {
  SetActive(slideParent, true);
  SetActive(tapToStartParent, false);
}

bool LoadingView::shown() const {
  // This is the view's own object, not the popup, so the screen still counts as shown after the
  // tap until the zoom ends.
  return gameObject().activeSelf();
}

void LoadingView::OnStartClick() {
  if (!finished_ || tapped_) return;
  // Set before anything else happens, so the battle is released and the zoom started once per
  // InitView.
  tapped_ = true;
  SetActive(popup, false);
  if (engine::StateAnimator* clouds = cloudAnimator.get()) clouds->Play("Intro");
  if (GameManager* battle = GameManager::Instance(world())) battle->CloseLoading();
  StartRoutine(HideLoading());
}

// The routine does not close the view. Its wait ends at 1.0 s, while the zoom ends at 0.2 + 0.5 +
// 0.5 = 1.2 s, and the zoom's last callback does the closing.
engine::Routine LoadingView::HideLoading() {
  PlayStartZoomAnimation(kZoomAmount, kZoomSeconds, kZoomDelay);
  co_await engine::WaitRealSeconds(kHideWait);
}

void LoadingView::PlayStartZoomAnimation(float zoomAmount, float duration, float delay) {
  engine::Ref<LoadingView> self(this);
  auto close = [self] {
    if (LoadingView* view = self.get()) view->gameObject().SetActive(false);
  };
  engine::Camera* eye = engine::Camera::main(world());
  if (eye == nullptr) {
    // Nothing to zoom; the screen still goes when the zoom would have ended, rather than
    // staying over the battle for good.
    world().tweens().DelayedCall(delay + 2.0f * duration, close).SetUnscaled();
    return;
  }
  // The size at this moment is the one the zoom returns to: with a share of 0.8, a size of 10 goes
  // to 8 and back to 10.
  const float size = eye->orthographicSize();
  // This must come before the sequence is built, because the new size tweens target the same
  // object and would be killed too.
  world().tweens().Kill(eye->gameObject());
  world()
      .tweens()
      .CreateSequence()
      .AppendInterval(delay)
      .Append(CameraSize(world(), *eye, size * zoomAmount, duration).SetEase(engine::Ease::OutQuad))
      .Append(CameraSize(world(), *eye, size, duration))
      .AppendCallback(close)
      .SetUnscaled();
}

}  // namespace game
