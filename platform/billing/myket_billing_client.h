#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/billing/billing_listeners.h"

namespace platform {

enum class MyketPurchaseState { Purchased, Cancelled, Refunded };

// One purchase as the Myket store reports it.
struct MyketPurchase {
  std::string productId;
  std::string purchaseToken;
  std::string orderId;
  MyketPurchaseState state = MyketPurchaseState::Purchased;
  bool operator==(const MyketPurchase&) const = default;
};

struct MyketSkuDetails {
  std::string productId;
  std::string title;
  std::string price;  // the store's own price text
  bool operator==(const MyketSkuDetails&) const = default;
};

// The five events of the client; an empty handler ignores its event.
struct MyketBillingListener {
  std::function<void()> onBillingSupported;
  std::function<void(const MyketPurchase&)> onPurchaseSucceeded;
  std::function<void(const std::string& message)> onPurchaseFailed;
  std::function<void(const std::vector<MyketPurchase>&, const std::vector<MyketSkuDetails>&)>
      onQueryInventorySucceeded;
  std::function<void(const MyketPurchase&)> onConsumeSucceeded;
};

// The Myket in-app billing client, shaped as the game drives it. Outcomes come back only as
// listener events, delivered on the main thread from DispatchPending and never inside the call
// that caused them. A request that fails for a reason the five events cannot tell (no billing,
// an inventory or consume error) is only logged by the client.
class MyketBillingClient {
 public:
  virtual ~MyketBillingClient() = default;

  // The listener hears every event from the next dispatch on, until the registration is
  // dropped. The client must outlive the registration.
  [[nodiscard]] virtual BillingListenerRegistration AddListener(MyketBillingListener listener) = 0;
  // Starts the client with the app's public key (Base64 of its DER encoding), against which
  // purchase signatures are checked; billing-supported follows when the store is there.
  virtual void Init(std::string_view publicKey) = 0;
  // Lists the owned purchases among `productIds` (and their details).
  virtual void QueryInventory(const std::vector<std::string>& productIds) = 0;
  virtual void Purchase(std::string_view productId) = 0;
  // Consumes the owned purchase of the product, so that it can be bought again.
  virtual void Consume(std::string_view productId) = 0;
  virtual void DispatchPending() = 0;
};

}  // namespace platform
