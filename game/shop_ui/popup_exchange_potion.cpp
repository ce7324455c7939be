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
  const AppData* data = AppData::Instance(world());
  const std::size_t offers = data != nullptr ? data->pottionItemsExchange().size() : 0;
  for (std::size_t i = 0; i < potionItems.size(); ++i) {
    PotionItemView* item = potionItems[i].get();
    if (item == nullptr) continue;
    item->InitView();
    const bool offered = i < offers;
    if (offered) item->SetData(data->pottionItemsExchange()[i]);
    item->gameObject().SetActive(offered);
  }
}

void PopupExchangePotion::Show() {
  motion_.Show(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
  subscriptions_.clear();
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  for (const engine::Ref<PotionItemView>& ref : potionItems) {
    PotionItemView* item = ref.get();
    if (item == nullptr || !item->hasData()) continue;
    engine::Ref<PotionItemView> handle = ref;
    subscriptions_.push_back(data->SubscribeChangeResource([handle] {
      if (PotionItemView* view = handle.get()) view->RefreshPrice();
    }));
    item->RefreshPrice();
  }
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
