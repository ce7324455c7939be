/*
 * Fills the potion entries once in InitView, then ties the gem-balance subscriptions to the time
 * the popup is open: Show makes them, Hide and OnDestroy drop them. InitView has to run before
 * Show, because both slides are given the resting place it records.
 */
#include "game/shop_ui/popup_exchange_potion.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/services/audio_manager.h"
#include "game/shop_ui/potion_item_view.h"

namespace game {

void PopupExchangePotion::InitView() {
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
  BindClick(closeButton, *this, &PopupExchangePotion::OnCloseClick);
  FillPotionItems(potionItems, AppData::Instance(world()));
}

void PopupExchangePotion::Show() {
  motion_.Show(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
  // Clearing first means a second Show with no Hide between does not follow the balance twice.
  subscriptions_.clear();
  if (AppData* data = AppData::Instance(world()))
    FollowGemBalance(potionItems, *data, subscriptions_);
}

void PopupExchangePotion::OnCloseClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  Hide();
}

void PopupExchangePotion::Hide() {
  // A closing popup has nothing left to follow.
  subscriptions_.clear();
  motion_.Hide(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupExchangePotion::OnDestroy() {
  subscriptions_.clear();
}

}  // namespace game
