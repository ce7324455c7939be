/*
 * Picks the store catalogue, passes purchases to the Myket component and shows queued purchase
 * results. Awake sets the catalogue and then the fetched flag that shop items wait for; Update
 * empties the queue one popup at a time.
 */
#include "game/services/shop_manager.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/home/main_ui.h"
#include "game/services/google_play_payment.h"
#include "game/services/myket_payment.h"
#include "game/shop_ui/popup_purchase_result.h"

namespace game {

void ShopManager::Awake() {
  world().KeepAlive(gameObject());
  // Comes before the flag is raised, so a handler run by that change already finds the catalogue
  // chosen.
  DetectAndLoadMarket();
  // Myket makes no product fetch: the flag means the catalogue may be shown and bought.
  fetchProdcut_.SetValue(true);
}

void ShopManager::DetectAndLoadMarket() {
  activeMarket_ = FindMarket(GetActiveMarketName());
}

std::string ShopManager::GetActiveMarketName() {
  // Asking for the name also initialises the component, so each DetectAndLoadMarket call runs Init
  // again.
  if (MyketPayment* myket = myketPayment.get()) myket->Init();
  return std::string(kActiveMarketId);
}

const MarketConfig* ShopManager::ActiveMarket() const {
  if (activeMarket_ != nullptr) return activeMarket_;
  return FindMarket(kFallbackMarketId);
}

const MarketConfig* ShopManager::FindMarket(std::string_view marketId) const {
  const auto& list = markets_.markets;
  const auto it = std::find_if(list.begin(), list.end(), [marketId](const MarketConfig& market) {
    return market.marketId == marketId;
  });
  return it == list.end() ? nullptr : &*it;
}

GooglePlayPayment* ShopManager::GooglePlayPaymentComponent() const {
  return googlePlayPayment.get();
}

void ShopManager::PurchaseProduct(std::string_view productId) {
  if (MyketPayment* myket = myketPayment.get()) myket->PurchaseProduct(productId);
}

void ShopManager::Update() {
  if (deferred_.empty()) return;
  // The home's result popup, once the home has set it up and it is free.
  MainUI* home = MainUI::Instance(world());
  PopupPurchaseResult* popup = home != nullptr ? home->popupPurchaseResult.get() : nullptr;
  // A popup still on show holds the next result back, so queued results appear one after another,
  // oldest first.
  if (popup == nullptr || !popup->initialised() || popup->shown()) return;
  // `grant` refers to the front element, so it is popped only after the popup has taken it.
  std::visit([popup](const auto& grant) { popup->ShowSuccessPurchase(grant); }, deferred_.front());
  deferred_.pop_front();
}

}  // namespace game
