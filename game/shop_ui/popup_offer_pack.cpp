/*
 * Puts a single offer in the large item, or any other number of offers in the small ones, and
 * slides the popup in. The close button runs Hide, which stores the dismissal as well as sliding
 * out, so code that calls Hide directly also marks the offers as dismissed.
 */
#include "game/shop_ui/popup_offer_pack.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"
#include "game/shop_ui/offer_pack_item.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
  if (engine::GameObject* object = ref.get()) object->SetActive(active);
}

}  // namespace

void PopupOfferPack::InitView() {
  if (engine::UiImage* image = vuzuvImage.get()) SetSprite(world(), *image, vuzuvIR);
  BindClick(closeButton, *this, &PopupOfferPack::Hide);
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
}

void PopupOfferPack::SetData(const std::vector<OfferPackData>& offers) {
  // An empty list takes the other branch too: the parent of the small items is shown with its
  // items hidden.
  if (offers.size() == 1) {
    if (OfferPackItem* single = singleOfferPack.get()) {
      // InitView drops the buy button's earlier handlers, so repeating it on each SetData does not
      // make one tap buy twice.
      single->InitView();
      single->SetData(offers[0]);
    }
    SetActive(singleItemParent, true);
    SetActive(multiItemParent, false);
  } else {
    SetActive(singleItemParent, false);
    SetActive(multiItemParent, true);
    // Items beyond the list go, so no earlier offer stays on show.
    for (std::size_t i = 0; i < offerPacks.size(); ++i) {
      OfferPackItem* item = offerPacks[i].get();
      if (item == nullptr) continue;
      // Offers beyond the number of slots are not shown: with 3 slots and 5 offers, the last two
      // are left out.
      const bool filled = i < offers.size();
      if (filled) {
        item->InitView();
        item->SetData(offers[i]);
      }
      item->gameObject().SetActive(filled);
    }
  }
  motion_.Show(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupOfferPack::Hide() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  if (AppData* data = AppData::Instance(world())) data->SetCancelOfferPackPopup(true);
  motion_.Hide(gameObject(), popup.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

}  // namespace game
