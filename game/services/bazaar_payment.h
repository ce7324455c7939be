#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/data/config/market_resources.h"
#include "platform/billing/bazaar_billing_client.h"

namespace game {

// The Cafe Bazaar payment component: complete, though no flow of the game starts it (the shop
// manager starts Myket). It connects, restores the purchases the store still owns, buys with
// the developer payload "PAYLOAD", and credits a purchase once the store has consumed it.
//
// It credits exactly once as the Myket component does: a purchase is written as pending before
// its consume and the credit settles it in one write; at the next start a pending purchase the
// store no longer lists is credited. Purchases are consumed one after another, never two at
// once, whether they come from the restore or from a purchase.
class BazaarPayment : public engine::Component {
 public:
  static constexpr std::string_view kMarketId = "bazaar";
  static constexpr std::string_view kPayload = "PAYLOAD";

  // `client` must outlive the component.
  explicit BazaarPayment(platform::BazaarBillingClient& client);
  ~BazaarPayment() override;

  std::string key;

  // Creates the payment object and connects; the restore follows.
  void Init();
  void PurchaseProduct(std::string_view productId);

  void ShowAndAddProduct(const ProductData& product);
  void ShowAndAddOfferPack(const OfferPackData& offerPackData);

  bool hasPayment() const { return payment_ != nullptr; }
  // A consume is running.
  bool busy() const { return busy_; }

 protected:
  void OnDestroy() override;

 private:
  void OnPaymentConnect(const platform::BazaarResult& result);
  void OnReceivePurchases(const platform::BazaarPurchasesResult& result);
  void OnPurchaseComplete(const platform::BazaarPurchaseResult& result);
  // Queues a purchase to consume and grant; runs it now when nothing else runs.
  void ConsumeAndGrant(const platform::BazaarPurchase& purchase);
  void RunNext();
  void OnConsumed(const platform::BazaarPurchase& purchase, const platform::BazaarResult& result);

  platform::BazaarBillingClient* client_;
  std::unique_ptr<platform::BazaarPayment> payment_;
  std::deque<platform::BazaarPurchase> queue_;
  bool busy_ = false;
};

}  // namespace game
