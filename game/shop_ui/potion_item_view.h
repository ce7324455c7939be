#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/pottions_data.h"

namespace game {

class AppData;

// One offer of a potion exchange popup: so many potions for so many gems. The popups of the
// battle and of the home scene both list these; the popup decides when the price follows the
// gem balance, the view only knows how to show and buy its offer.
class PotionItemView : public engine::Component {
 public:
  static constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

  // Scene data.
  engine::Ref<engine::Label> countPotion;
  engine::Ref<engine::Label> priceGem;
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::UiImage> currencyIcon;
  engine::Ref<engine::Button> exchangeButton;

  // Binds the exchange button, dropping any earlier handlers.
  void InitView();
  // Shows `item`: "X " and its potions, its gem price, its icon and the gem icon.
  void SetData(const PottionItem& item);
  // The price turns red while the gem balance is below it, white otherwise.
  void RefreshPrice();
  // Buys the offer through the data store, which opens the gem mini shop when gems are short.
  void OnExchangeClick();

  const PottionItem& potionItemData() const { return potionItemData_; }
  bool hasData() const { return hasData_; }

 private:
  PottionItem potionItemData_;
  // A slot never given an offer must not buy nothing for nothing.
  bool hasData_ = false;
};

// Both exchange popups' entries: each slot bound and given the exchange table's offer of its
// index; slots beyond the table are hidden rather than sell an empty offer.
void FillPotionItems(const std::vector<engine::Ref<PotionItemView>>& items, const AppData* data);
// Makes each filled entry's price follow the gem balance (the subscriptions go into `into`)
// and refreshes it once now.
void FollowGemBalance(const std::vector<engine::Ref<PotionItemView>>& items, AppData& data,
                      std::vector<engine::Subscription>& into);

}  // namespace game
