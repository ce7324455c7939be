#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/data/config/market_resources.h"
#include "platform/billing/billing_listeners.h"
#include "platform/billing/myket_billing_client.h"

namespace game {

// The Myket payment component, the store the game sells through: it starts purchases, consumes
// what the store reports bought and credits it once the store confirms the consume, restores
// what the store still owns at start-up, and reports failures.
//
// Exactly once: before a purchase is consumed its token is written to the player's record as
// pending; the credit removes it and remembers the token as credited in the same write. So a
// purchase the store consumed while the game was stopped is credited at the next start, and a
// purchase is never credited twice. A consume confirmation grants only a pending token of the
// same product that has not been credited; only purchases in the purchased state are consumed;
// a product the catalogue does not know stays owned at the store and is logged.
class MyketPayment : public engine::Component {
 public:
  static constexpr std::string_view kMarketId = "myket";

  // `client` must outlive the component.
  explicit MyketPayment(platform::MyketBillingClient& client);

  // The store account's public key; the build's setting unless a test sets another.
  std::string key;

  // Subscribes the five billing events and starts the client. Called by the shop manager.
  void Init();
  void PurchaseProduct(std::string_view sku);
  void ConsumeProduct(std::string_view sku);

  // The Part-named grant operations, crediting without a store purchase to settle.
  void ShowAndAddProduct(const ProductData& product);
  void ShowAndAddOfferPack(const OfferPackData& offerPackData);

  bool initialised() const { return registration_.active(); }

 protected:
  void OnDestroy() override;

 private:
  void OnSupportMarket();
  void ConsumeAllPurchaseProduct();
  void OnGetInventory(const std::vector<platform::MyketPurchase>& purchases);
  void OnSuccessPurchase(const platform::MyketPurchase& purchase);
  void OnFailedPurchase(const std::string& message);
  void OnSuccesfullConsume(const platform::MyketPurchase& purchase);
  // Writes the purchase as pending and asks the store to consume it.
  void PendAndConsume(const platform::MyketPurchase& purchase);
  // Credits a pending purchase whose consume the store has done.
  void GrantPending(std::string_view token, std::string_view productId);

  platform::MyketBillingClient* client_;
  platform::BillingListenerRegistration registration_;
  // Tokens whose consume was asked in this run; a second report of one asks nothing more.
  std::set<std::string, std::less<>> consumeAsked_;
};

}  // namespace game
