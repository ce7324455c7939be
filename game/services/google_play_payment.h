#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/data/config/market_resources.h"
#include "platform/billing/billing_listeners.h"
#include "platform/billing/google_play_billing_client.h"

namespace platform {
class Device;
class Preferences;
}  // namespace platform

namespace game {

// The Google Play payment component: complete, though no flow of the game starts it. Each
// pending order is validated, granted, remembered and confirmed; a remembered order that comes
// back is only confirmed again. Its log lines begin "[IAP] ".
//
// It grants only what it can match: the cart's products that a validated receipt of the
// order's own transaction id vouches for. An order without a transaction id cannot be told
// from one already credited, so it stays pending at the store (logged) instead of being
// credited at every delivery. The credited transaction ids are kept in the preferences store
// and also in the player's record, written with the credit itself; either one counts.
class GooglePlayPayment : public engine::Component {
 public:
  static constexpr std::string_view kMarketId = "googleplay";
  static constexpr std::string_view GrantedTransactionsPrefsKey =
      "GooglePlay_GrantedTransactionIds";
  static constexpr int MaxStoredGrantedIds = 500;

  // The services must outlive the component.
  GooglePlayPayment(platform::GooglePlayBillingClient& client, platform::Preferences& preferences,
                    const platform::Device& device);
  ~GooglePlayPayment() override;

  // Loads the credited ids, builds the validator, connects.
  void Init();
  void PurchaseProduct(std::string_view productId);
  bool IsFetchProduct() const { return isFetchProduct_; }
  // The fetched product's localized price text; empty when it was not fetched.
  std::optional<std::string> GetPrice(std::string_view productId) const;
  // The fetched price (0 when not fetched), or the price before a discount of 0 < p < 100.
  double GetOriginalPrice(std::string_view productId, float discountPercent) const;

  void ShowAndAddProduct(const ProductData& product);
  void ShowAndAddOfferPack(const OfferPackData& offerPackData);

  const std::vector<std::string>& grantedTransactionIds() const {
    return grantedTransactionIdsOrder_;
  }
  bool hasValidator() const { return validator_ != nullptr; }

 protected:
  void OnDestroy() override;

 private:
  void LoadGrantedTransactions();
  void InitializeValidator();
  void OnStoreConnected();
  void OnStoreDisconnected(const std::string& message);
  void FetchProducts();
  void OnProductsFetched(const std::vector<platform::GooglePlayProduct>& products);
  void OnPurchasesFetched(const std::vector<platform::GooglePlayOrder>& orders);
  void OnPurchasePending(const platform::GooglePlayOrder& order);
  void OnPurchaseFailed(const platform::GooglePlayPurchaseFailure& failure);
  // The receipts the order's receipt validates into; none when it does not validate.
  std::optional<std::vector<platform::GooglePlayReceipt>> ValidatePurchase(
      const platform::GooglePlayOrder& order);
  bool GrantPurchase(const platform::GooglePlayOrder& order,
                     const std::vector<platform::GooglePlayReceipt>& receipts);
  bool IsGranted(std::string_view transactionId) const;
  void MarkTransactionAsGranted(const std::string& transactionId);
  void TryConfirmPurchase(const platform::GooglePlayOrder& order);

  platform::GooglePlayBillingClient* client_;
  platform::Preferences* preferences_;
  const platform::Device* device_;
  std::unique_ptr<platform::GooglePlayStoreController> store_;
  std::vector<platform::GooglePlayProduct> products_;
  bool isFetchProduct_ = false;
  bool isSubscribedToStoreEvents_ = false;
  std::vector<std::string> grantedTransactionIdsOrder_;
  std::set<std::string, std::less<>> grantedTransactionIdsLookup_;
  std::unique_ptr<platform::GooglePlayReceiptValidator> validator_;
  platform::BillingListenerRegistration connectionEvents_;
  platform::BillingListenerRegistration storeEvents_;
};

}  // namespace game
