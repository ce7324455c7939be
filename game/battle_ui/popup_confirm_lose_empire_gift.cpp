#include "game/battle_ui/popup_confirm_lose_empire_gift.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/popup_slide.h"
#include "game/data/app_data.h"

namespace game {

namespace {
// Used when the popup hangs under no interface rect (the reference height).
constexpr float kFallbackScreenHeight = 1080.0f;
}  // namespace

void PopupConfirmLoseEmpireGift::InitView() {
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
  BindClick(closeButton, *this, &PopupConfirmLoseEmpireGift::Hide);
  BindClick(sureButton, *this, &PopupConfirmLoseEmpireGift::OnSureClick);
}

void PopupConfirmLoseEmpireGift::SetActionSure(std::function<void()> action) {
  sureAction_ = std::move(action);
  Show();
}

void PopupConfirmLoseEmpireGift::Show() {
  gameObject().SetActive(true);
  shown_ = true;
  if (engine::RectTransform* panel = popup.get()) {
    panel->SetAnchoredPosition({mainPosition_.x, -ScreenHeight()});
  }
  SlidePopup(*this, popup.get(), mainPosition_, kSlideSeconds, false);
  const AppData* data = AppData::Instance(world());
  const int gifts =
      std::min(data != nullptr ? data->countWin() : 0, static_cast<int>(imagesAbilities.size()));
  // Shown by count and never hidden again: the streak only grows while the scene lives.
  for (int i = 0; i < gifts; ++i) {
    if (engine::GameObject* image = imagesAbilities[static_cast<std::size_t>(i)].get()) {
      image->SetActive(true);
    }
  }
}

void PopupConfirmLoseEmpireGift::Hide() {
  // A popup on its way out takes no presses, so a second tap cannot close or confirm twice.
  if (!shown_) return;
  shown_ = false;
  SlidePopup(*this, popup.get(), {mainPosition_.x, -ScreenHeight()}, kSlideSeconds, true);
}

void PopupConfirmLoseEmpireGift::OnSureClick() {
  if (!shown_) return;
  // The action leaves the warning with nothing to ask: it goes, and the action runs once even
  // if it is pressed again during the slide.
  std::function<void()> action = std::exchange(sureAction_, nullptr);
  Hide();
  if (action) action();
}

float PopupConfirmLoseEmpireGift::ScreenHeight() const {
  for (const engine::Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (t->parent() != nullptr) continue;
    if (auto* rect = t->gameObject().GetComponent<engine::RectTransform>()) return rect->size().y;
  }
  return kFallbackScreenHeight;
}

}  // namespace game
