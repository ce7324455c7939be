#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Only Success counts as success; the others say why a request did not go through.
enum class BazaarStatus { Success, Failure, Cancelled, NotConnected };

enum class BazaarPurchaseState { Purchased, Refunded };

// One purchase as Cafe Bazaar reports it.
struct BazaarPurchase {
  std::string productId;
  std::string purchaseToken;
  std::string orderId;
  std::string payload;  // the developer payload given with the purchase
  BazaarPurchaseState state = BazaarPurchaseState::Purchased;
  bool operator==(const BazaarPurchase&) const = default;
};

struct BazaarResult {
  BazaarStatus status = BazaarStatus::Failure;
  std::string message;
  bool ok() const { return status == BazaarStatus::Success; }
};

struct BazaarPurchasesResult : BazaarResult {
  std::vector<BazaarPurchase> purchases;
};

struct BazaarPurchaseResult : BazaarResult {
  // Set on success.
  std::optional<BazaarPurchase> purchase;
};

// The payment configuration: the signature check of purchases against the app's public key
// (Base64 of its DER encoding).
struct BazaarSecurityCheck {
  std::string publicKey;
};

// One connection ("payment object") to Cafe Bazaar. Every callback runs later on the main
// thread, from the client's DispatchPending, never inside the call; none runs once the
// connection is destroyed.
class BazaarPayment {
 public:
  virtual ~BazaarPayment() = default;

  virtual void Connect(std::function<void(const BazaarResult&)> onConnected) = 0;
  // The owned purchases of every product type.
  virtual void GetPurchases(std::function<void(const BazaarPurchasesResult&)> onResult) = 0;
  // Buys an in-app product; `payload` comes back in the purchase record.
  virtual void Purchase(std::string_view productId, std::string_view payload,
                        std::function<void(const BazaarPurchaseResult&)> onComplete) = 0;
  // Consumes the purchase with that token.
  virtual void Consume(std::string_view purchaseToken,
                       std::function<void(const BazaarResult&)> onResult) = 0;
};

// The Cafe Bazaar billing client: makes the payment object from its configuration and runs the
// callbacks of every payment object it made.
class BazaarBillingClient {
 public:
  virtual ~BazaarBillingClient() = default;

  // The client must outlive the payment object.
  virtual std::unique_ptr<BazaarPayment> CreatePayment(const BazaarSecurityCheck& check) = 0;
  virtual void DispatchPending() = 0;
};

}  // namespace platform
