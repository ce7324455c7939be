#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "game/data/config/market_resources.h"
#include "game/data/shared/observer.h"
#include "game/data/shared/singleton_base.h"

namespace game {

class BazaarPayment;
class GooglePlayPayment;
class MyketPayment;

// The store side of the game. It lives in the first scene beside the three payment
// components, survives scene loads and is reached through SingletonBase<ShopManager>. At
// creation it starts the Myket component, picks the catalogue of the active store and raises
// the products-fetched flag that the shop and offer items wait for before they show prices and
// take a tap.
//
// It also keeps the result popups of purchases granted while neither the battle nor the home
// interface existed (a purchase restored during start-up): they open once the home is there.
class ShopManager : public SingletonBase<ShopManager> {
 public:
  // The market id of the store the game sells through, and of the catalogue read when that
  // store has none.
  static constexpr std::string_view kActiveMarketId = "myket";
  static constexpr std::string_view kFallbackMarketId = "googleplay";

  // Scene data: the payment components of the first scene.
  engine::Ref<MyketPayment> myketPayment;
  engine::Ref<BazaarPayment> bazaarPayment;
  engine::Ref<GooglePlayPayment> googlePlayPayment;

  // `markets` is the store configuration the data store holds (GameConfig::markets); it must
  // outlive the component.
  explicit ShopManager(const MarketResources& markets) : markets_(markets) {}

  // The catalogue chosen at creation; when there is none, the "googleplay" catalogue, looked
  // up anew on each read; null when neither exists. Points into the configuration.
  const MarketConfig* ActiveMarket() const;

  // --- the products-fetched flag ---
  bool IsFetchProduct() const { return fetchProdcut_.Value(); }
  // `handler` runs when the flag changes, until the subscription is dropped or passed to
  // UnSubscribeFetchProduct.
  [[nodiscard]] engine::Subscription SubscribeFetchProduct(std::function<void()> handler) {
    return fetchProdcut_.OnChange(std::move(handler));
  }
  void UnSubscribeFetchProduct(engine::Subscription& subscription) { subscription.Reset(); }
  // The Google Play component's products have arrived.
  void FetchProductSuccess() { fetchProdcut_.SetValue(true); }

  GooglePlayPayment* GooglePlayPaymentComponent() const;
  // Buys through the Myket component.
  void PurchaseProduct(std::string_view productId);

  // Chooses the catalogue of the store GetActiveMarketName names.
  void DetectAndLoadMarket();
  // Starts the Myket component and names its store.
  std::string GetActiveMarketName();

  // --- results waiting for the home ---
  void DeferPurchaseResult(const ProductData& product) { deferred_.emplace_back(product); }
  void DeferPurchaseResult(const OfferPackData& pack) { deferred_.emplace_back(pack); }
  std::size_t deferredResults() const { return deferred_.size(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  const MarketConfig* FindMarket(std::string_view marketId) const;

  const MarketResources& markets_;
  const MarketConfig* activeMarket_ = nullptr;
  Observer<bool> fetchProdcut_{false};
  std::deque<std::variant<ProductData, OfferPackData>> deferred_;
};

}  // namespace game
