#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/billing/billing_listeners.h"
#include "platform/billing/myket_billing_client.h"

namespace platform {

// A scripted Myket client for tests: it records what the game asks, and the test decides what
// the store answers and when. Scripted events reach the listeners at once, as if the next
// dispatch had delivered them; an answer the test never scripts is held for ever, and one it
// scripts twice is delivered twice. DispatchPending does nothing.
class FakeMyketBilling final : public MyketBillingClient {
 public:
  std::vector<std::string> initKeys;
  std::vector<std::vector<std::string>> inventoryQueries;
  std::vector<std::string> purchaseRequests;
  std::vector<std::string> consumeRequests;

  [[nodiscard]] BillingListenerRegistration AddListener(MyketBillingListener listener) override {
    return listeners_.Add(std::move(listener));
  }
  void Init(std::string_view publicKey) override { initKeys.emplace_back(publicKey); }
  void QueryInventory(const std::vector<std::string>& productIds) override {
    inventoryQueries.push_back(productIds);
  }
  void Purchase(std::string_view productId) override { purchaseRequests.emplace_back(productId); }
  void Consume(std::string_view productId) override { consumeRequests.emplace_back(productId); }
  void DispatchPending() override {}

  std::size_t listenerCount() const { return listeners_.listenerCount(); }

  void SupportBilling() {
    listeners_.Deliver([](const MyketBillingListener& l) {
      if (l.onBillingSupported) l.onBillingSupported();
    });
  }
  void SucceedPurchase(const MyketPurchase& purchase) {
    listeners_.Deliver([purchase](const MyketBillingListener& l) {
      if (l.onPurchaseSucceeded) l.onPurchaseSucceeded(purchase);
    });
  }
  void FailPurchase(const std::string& message) {
    listeners_.Deliver([message](const MyketBillingListener& l) {
      if (l.onPurchaseFailed) l.onPurchaseFailed(message);
    });
  }
  void ReturnInventory(const std::vector<MyketPurchase>& purchases,
                       const std::vector<MyketSkuDetails>& details = {}) {
    listeners_.Deliver([purchases, details](const MyketBillingListener& l) {
      if (l.onQueryInventorySucceeded) l.onQueryInventorySucceeded(purchases, details);
    });
  }
  void ConfirmConsume(const MyketPurchase& purchase) {
    listeners_.Deliver([purchase](const MyketBillingListener& l) {
      if (l.onConsumeSucceeded) l.onConsumeSucceeded(purchase);
    });
  }

 private:
  BillingListenerSet<MyketBillingListener> listeners_;
};

}  // namespace platform
