/*
 * Asks the player for a rating, sliding a panel between its resting place and a point below the
 * screen. InitView measures both positions, so it must run before the first Show and while the
 * panel is at rest. Show and Hide set `shown_` before starting a slide, and the end of a hiding
 * slide consults that flag before deactivating the prompt.
 */
#include "game/home/settings/popup_rate.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_tween.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/popup_motion.h"
#include "game/services/analytics_manager.h"
#include "platform/device/device.h"

namespace game {

void PopupRate::InitView() {
  if (engine::GameObject* panel = popupgameObject.get()) {
    const engine::RectTransform& rect = engine::RectTransform::Of(*panel);
    mainPosition_ = rect.anchoredPosition();
    hidePosition_ = PopupMotion::BelowScreen(rect, mainPosition_);
  }
  BindClick(submitButton, *this, &PopupRate::OnSubmitClick);
  BindClick(laterButton, *this, &PopupRate::OnLaterClick);
  gameObject().SetActive(false);
}

void PopupRate::SlideTo(engine::Vec2 to, bool hideAtEnd) {
  engine::GameObject* panel = popupgameObject.get();
  if (panel == nullptr) {
    // Without a panel there is no slide whose end could deactivate the prompt, so it happens at
    // once.
    if (hideAtEnd) gameObject().SetActive(false);
    return;
  }
  engine::RectTransform& rect = engine::RectTransform::Of(*panel);
  engine::TweenManager& tweens = world().tweens();
  // Stops an earlier slide first; otherwise two tweens would pull the same panel to different
  // places.
  tweens.Kill(rect);
  engine::Tween slide = engine::TweenAnchoredPosition(tweens, rect, to, kSlideSeconds);
  // Unscaled time keeps the prompt moving when game time is slowed or paused.
  slide.SetUnscaled();
  if (!hideAtEnd) return;
  engine::Ref<PopupRate> self(this);
  slide.OnComplete([self] {
    // Checked again at the end of the slide: a prompt shown anew in the meantime must stay active.
    if (PopupRate* prompt = self.get(); prompt != nullptr && !prompt->shown()) {
      prompt->gameObject().SetActive(false);
    }
  });
}

void PopupRate::Show() {
  shown_ = true;
  if (engine::GameObject* panel = popupgameObject.get()) {
    // Placed below the screen before activation, so the panel does not appear at its resting place
    // first. Each Show therefore starts from the bottom, even if it interrupts a Hide.
    engine::RectTransform::Of(*panel).SetAnchoredPosition(hidePosition_);
  }
  gameObject().SetActive(true);
  SlideTo(mainPosition_, false);
}

void PopupRate::Hide() {
  shown_ = false;
  SlideTo(hidePosition_, true);
}

void PopupRate::OnSubmitClick() {
  if (AppData* data = AppData::Instance(world())) data->SubmitRate(kRating);
  AnalyticsManager::SendRating(kRating);
  // A page that did not open leaves the prompt up, the rating already stored; later closes it.
  if (!OpenMarketRate()) return;
  Hide();
}

bool PopupRate::OpenMarketRate() {
  const AppData* data = AppData::Instance(world());
  platform::Device* device = data != nullptr ? data->device() : nullptr;
  // A missing AppData and a missing device end up here alike, and the false result makes
  // OnSubmitClick keep the prompt open.
  if (device == nullptr) {
    engine::Log::Error("rating: no device to open the store's comment page");
    return false;
  }
  const std::string link = std::string(kCommentLink) + device->PackageId();
  if (const platform::Status opened = device->OpenLink(link); !opened) {
    engine::Log::Error("rating: could not open {}: {}", link, opened.error().message);
    return false;
  }
  return true;
}

}  // namespace game
