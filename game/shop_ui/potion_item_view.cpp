/*
 * Fills the slots of a potion exchange list and passes their taps on to the data store.
 * FillPotionItems binds every set slot and hands it the table entry of the same index;
 * FollowGemBalance has to come after it, because it skips slots that hold no data yet. A tap buys
 * from the slot's own copy of the offer, so price and potion count are those last given to
 * SetData.
 */
#include "game/shop_ui/potion_item_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void PotionItemView::InitView() {
  engine::Button* button = exchangeButton.get();
  if (button == nullptr) return;
  engine::Ref<PotionItemView> self(this);
  // FillPotionItems calls this on each fill, so without the clearing a refilled slot would buy
  // once per fill on a single tap.
  button->onClick().RemoveAllListeners();
  button->onClick().AddListener([self] {
    if (PotionItemView* view = self.get()) view->OnExchangeClick();
  });
}

void PotionItemView::SetData(const PottionItem& item) {
  potionItemData_ = item;
  hasData_ = true;
  if (engine::Label* count = countPotion.get()) {
    count->SetText(fmt::format("X {}", item.ValuePottion));
  }
  if (engine::Label* price = priceGem.get())
    price->SetText(fmt::format("{}", item.ExchangeGemPrice));
  if (engine::UiImage* image = icon.get()) SetSprite(world(), *image, item.Icon);
  const AppData* data = AppData::Instance(world());
  if (engine::UiImage* currency = currencyIcon.get(); currency != nullptr && data != nullptr) {
    SetSprite(world(), *currency, data->gemSprite());
  }
}

void PotionItemView::RefreshPrice() {
  engine::Label* price = priceGem.get();
  const AppData* data = AppData::Instance(world());
  if (price == nullptr || data == nullptr) return;
  // The comparison is strict: at a price of 50, a balance of 49 shows red and 50 shows white.
  price->SetColor(data->gem() < potionItemData_.ExchangeGemPrice ? kShortColor
                                                                 : engine::Color::White());
}

void PotionItemView::OnExchangeClick() {
  if (!hasData_) return;
  if (AppData* data = AppData::Instance(world())) {
    data->ExChangePotion(potionItemData_.ExchangeGemPrice, potionItemData_.ValuePottion);
  }
}

void FillPotionItems(const std::vector<engine::Ref<PotionItemView>>& items, const AppData* data) {
  // Null data counts as zero offers, so `offered` is false for each slot and `data` is not
  // dereferenced below.
  const std::size_t offers = data != nullptr ? data->pottionItemsExchange().size() : 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    PotionItemView* item = items[i].get();
    if (item == nullptr) continue;
    item->InitView();
    const bool offered = i < offers;
    if (offered) item->SetData(data->pottionItemsExchange()[i]);
    item->gameObject().SetActive(offered);
  }
}

void FollowGemBalance(const std::vector<engine::Ref<PotionItemView>>& items, AppData& data,
                      std::vector<engine::Subscription>& into) {
  for (const engine::Ref<PotionItemView>& ref : items) {
    PotionItemView* item = ref.get();
    if (item == nullptr || !item->hasData()) continue;
    engine::Ref<PotionItemView> handle = ref;
    into.push_back(data.SubscribeChangeResource([handle] {
      if (PotionItemView* view = handle.get()) view->RefreshPrice();
    }));
    // The subscription reacts to later changes, so the colour for the present balance has to be
    // set here.
    item->RefreshPrice();
  }
}

}  // namespace game
