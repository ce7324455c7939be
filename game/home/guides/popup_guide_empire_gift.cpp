/*
 * Slides the popup in and out around a resting position, which InitView must have read before the
 * first Show.
 */
#include "game/home/guides/popup_guide_empire_gift.h"

#include "engine/core/game_object.h"
#include "game/battle_ui/bind_click.h"

namespace game {

void PopupGuideEmpireGift::InitView() {
  if (!restRecorded_) {
    if (engine::RectTransform* panel = popup.get()) {
      mainPosition_ = panel->anchoredPosition();
      // Set only once a panel was found, so a run without one leaves the recording to a later run.
      restRecorded_ = true;
    }
  }
  BindClick(closeButton, *this, &PopupGuideEmpireGift::Hide);
}

void PopupGuideEmpireGift::Show() {
  motion_.Show(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupGuideEmpireGift::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

}  // namespace game
