/*
 * Takes the exchange panel through a slide-in, an open state and a slide-out. Show places the
 * panel, stops time if it is running and subscribes to the data store. Hide only blocks input and
 * starts the slide; FinishHide then unsubscribes, deactivates the object and gives the pause back.
 * shown_ falls when closing starts and visible_ when it ends, so visible_ without shown_ means a
 * slide-out that Show can still turn round. InitView has to run before the first Show, because
 * both ends of the slide derive from mainPosition_.
 */
#include "game/battle_ui/popup_exchange_potion_game_ui.h"

#include <cstddef>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/popup_slide.h"
#include "game/data/app_data.h"
#include "game/services/audio_manager.h"
#include "game/shop_ui/potion_item_view.h"

namespace game {

void PopupExchangePotionGameUI::InitView() {
  // The scene's layout is the open position, so it is read before any slide moves the panel.
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
  BindClick(closeButton, *this, &PopupExchangePotionGameUI::OnCloseClick);
  FillPotionItems(potionItems, AppData::Instance(world()));
}

void PopupExchangePotionGameUI::Show() {
  // Shown again while open (or sliding out): the pause it took is still owed, and the pending
  // end of the slide-out must not run.
  const bool reopened = visible_;
  if (engine::RectTransform* panel = popup.get()) {
    world().tweens().Kill(*panel);
    // A reopened panel carries on from wherever the slide-out left it; only a fully hidden one
    // jumps to the start.
    if (!reopened) panel->SetAnchoredPosition(HiddenPosition());
  }
  gameObject().SetActive(true);
  shown_ = true;
  visible_ = true;
  SetInteractable(true);
  Slide(mainPosition_);
  // Cleared only on a fresh opening. On a reopen time usually still stands, so the block below
  // would not set it again and the battle would stay stopped after closing.
  if (!reopened) pause_ = false;
  if (world().time().timeScale() > 0.0f) {
    if (GameManager* manager = GameManager::Instance(world())) {
      // The argument means "running": false stops time, true returns it. If time already stood
      // still, pause_ is not taken here and closing leaves that other pause alone.
      manager->SetPause(false);
      pause_ = true;
    }
  }
  SetActiveRefreshData();
}

void PopupExchangePotionGameUI::OnCloseClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  Hide();
}

void PopupExchangePotionGameUI::Hide() {
  // A popup already sliding out takes no second close.
  if (!shown_) return;
  shown_ = false;
  SetInteractable(false);
  engine::Ref<PopupExchangePotionGameUI> self(this);
  Slide(HiddenPosition()).OnComplete([self] {
    if (PopupExchangePotionGameUI* view = self.get()) view->FinishHide();
  });
  // Without a panel there is nothing to wait for.
  if (!popup) FinishHide();
}

void PopupExchangePotionGameUI::FinishHide() {
  // A show during the slide-out leaves shown_ true, and a second call finds visible_ false; either
  // way the pause is not returned twice.
  if (shown_ || !visible_) return;
  visible_ = false;
  DeactiveRefreshData();
  gameObject().SetActive(false);
  if (pause_) {
    pause_ = false;
    if (GameManager* manager = GameManager::Instance(world())) manager->SetPause(true);
  }
}

void PopupExchangePotionGameUI::SetActiveRefreshData() {
  // Replacing the list drops any earlier subscriptions, so a second Show follows once.
  subscriptions_.clear();
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  engine::Ref<PopupExchangePotionGameUI> self(this);
  subscriptions_.push_back(data->SubscribeChangeResource([self] {
    if (PopupExchangePotionGameUI* view = self.get()) view->UpdateResource();
  }));
  // Fills the labels at once instead of waiting for the next change.
  UpdateResource();
  FollowGemBalance(potionItems, *data, subscriptions_);
}

void PopupExchangePotionGameUI::DeactiveRefreshData() {
  subscriptions_.clear();
}

void PopupExchangePotionGameUI::UpdateResource() {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  if (engine::Label* gems = gemText.get()) gems->SetText(fmt::format("{}", data->gem()));
  if (engine::Label* potions = potionText.get()) {
    potions->SetText(fmt::format("{}", data->potion()));
  }
}

void PopupExchangePotionGameUI::OnDestroy() {
  // The data store outlives the battle scene.
  DeactiveRefreshData();
}

engine::Vec2 PopupExchangePotionGameUI::HiddenPosition() const {
  const engine::RectTransform* panel = popup.get();
  return panel != nullptr ? BelowScreen(*panel, mainPosition_) : mainPosition_;
}

engine::Tween PopupExchangePotionGameUI::Slide(engine::Vec2 to) {
  // The tween holds its own handle, so a panel destroyed during the slide is read as zero and not
  // written to.
  engine::Ref<engine::RectTransform> handle = popup;
  engine::Tween tween = world().tweens().To<engine::Vec2>(
      handle, [handle] { return handle ? handle->anchoredPosition() : engine::Vec2{}; },
      [handle](engine::Vec2 v) {
        if (handle) handle->SetAnchoredPosition(v);
      },
      to, kSlideSeconds);
  // On scaled time the slide would stand still during the pause, and FinishHide, which ends that
  // pause, would not be reached.
  tween.SetUnscaled();
  return tween;
}

void PopupExchangePotionGameUI::SetInteractable(bool interactable) {
  if (engine::CanvasGroup* group = canvasGroup.get()) group->SetInteractable(interactable);
}

}  // namespace game
