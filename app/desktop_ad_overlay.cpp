/*
 * Draws a full-screen panel with a countdown while the desktop ad service reports an ad being
 * shown. Create puts the component on a canvas object that survives scene changes, Awake builds
 * the hidden panel once, and Update then polls the service each frame to show, hide and refresh
 * it. No viewing state is kept here: the Close button only asks the service to end the ad, and the
 * panel goes once the service stops reporting a placement.
 */
#include "app/desktop_ad_overlay.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "platform/ads/desktop_rewarded_ads.h"

namespace app {

namespace {

// Adds a centred text under the parent and returns it, so the caller can set its text at once or
// keep it for later updates.
engine::Label& AddLabel(engine::World& world, const char* name, engine::RectTransform& parent,
                        engine::Vec2 position, engine::Vec2 size, int fontSize) {
  engine::RectTransform& rect = engine::RectTransform::Create(world, name, &parent);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  engine::Label& label = rect.gameObject().AddComponent<engine::Label>();
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // Labels take no pointer hits, so the text lying over the Close button does not get between a
  // press and the button.
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace

DesktopAdOverlay& DesktopAdOverlay::Create(engine::World& world,
                                           platform::DesktopRewardedAds& ads) {
  // The canvas has to exist before the component is added, because Awake hangs the panel under
  // this object's RectTransform.
  engine::Canvas& canvas = engine::Canvas::Create(world, "DesktopAdOverlay");
  canvas.SetSortingOrder(kSortingOrder);
  world.KeepAlive(canvas.gameObject());
  return canvas.gameObject().AddComponent<DesktopAdOverlay>(ads);
}

void DesktopAdOverlay::Awake() {
  engine::World& w = world();
  engine::RectTransform& panel =
      engine::RectTransform::Create(w, "Panel", &engine::RectTransform::Of(gameObject()));
  panel.StretchToParent();
  // The backdrop catches the pointer, so nothing under the ad can be pressed.
  panel.gameObject().AddComponent<engine::UiImage>().SetColor({0.05f, 0.05f, 0.08f, 0.92f});

  AddLabel(w, "Title", panel, {0.0f, 120.0f}, {1200.0f, 120.0f}, 64).SetText("Rewarded ad");
  // The one label whose text changes, so a reference to it is kept for Update; it stays without
  // text until an ad shows.
  countdown_ = engine::Ref<engine::Label>(
      &AddLabel(w, "Countdown", panel, {0.0f, 0.0f}, {1200.0f, 80.0f}, 40));

  engine::RectTransform& close = engine::RectTransform::Create(w, "Close", &panel);
  close.SetSizeDelta({320.0f, 100.0f});
  close.SetAnchoredPosition({0.0f, -160.0f});
  close.gameObject().AddComponent<engine::UiImage>().SetColor({0.35f, 0.35f, 0.4f, 1.0f});
  close.gameObject().AddComponent<engine::Button>().onClick().AddListener(
      [this] { ads_->CloseEarly(); });
  AddLabel(w, "Label", close, {0.0f, 0.0f}, {320.0f, 100.0f}, 40).SetText("Close");

  panel_ = engine::Ref<engine::GameObject>(&panel.gameObject());
  // Only the child panel is switched off. The canvas object carrying this component stays active,
  // so that Update can bring the panel back.
  panel.gameObject().SetActive(false);
}

void DesktopAdOverlay::Update() {
  if (!panel_) return;
  const bool showing = ads_->showingPlacement().has_value();
  // Switched only when the state differs, not on every frame.
  if (panel_->activeSelf() != showing) panel_->SetActive(showing);
  if (showing && countdown_) {
    // Whole seconds, rounded up, so the last second reads 1 rather than 0.
    const std::int64_t seconds = (ads_->remainingWatchMilliseconds() + 999) / 1000;
    // With 2001 ms left, (2001 + 999) / 1000 gives 3; with 2000 ms it gives 2, and with 1 ms still
    // 1.
    countdown_->SetText(fmt::format("Reward in {} s", seconds));
  }
}

}  // namespace app
