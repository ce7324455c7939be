#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/billing/billing_listeners.h"
#include "platform/common/result.h"

namespace platform {

struct GooglePlayProductDefinition {
  std::string id;
  bool consumable = true;
  bool operator==(const GooglePlayProductDefinition&) const = default;
};

// A product as the store returned it, with its price in the player's currency.
struct GooglePlayProduct {
  std::string definitionId;
  std::string localizedPriceString;
  double localizedPrice = 0.0;
  bool operator==(const GooglePlayProduct&) const = default;
};

// One order: its info (transaction id and receipt text, empty when the store gave none) and the
// products in its cart.
struct GooglePlayOrder {
  std::string transactionId;
  std::string receipt;
  std::vector<std::string> cartProductIds;
  bool operator==(const GooglePlayOrder&) const = default;
};

struct GooglePlayPurchaseFailure {
  std::string productId;
  std::string reason;
};

// The events of the store controller; an empty handler ignores its event.
struct GooglePlayStoreListener {
  std::function<void()> onConnected;
  std::function<void(const std::string& message)> onDisconnected;
  std::function<void(const GooglePlayOrder&)> onPurchasePending;
  std::function<void(const GooglePlayOrder&)> onPurchaseConfirmed;
  std::function<void(const GooglePlayPurchaseFailure&)> onPurchaseFailed;
  // The orders the store still holds pending (paid, not confirmed).
  std::function<void(const std::vector<GooglePlayOrder>&)> onPurchasesFetched;
  std::function<void(const std::string& message)> onPurchasesFetchFailed;
  std::function<void(const std::vector<GooglePlayProduct>&)> onProductsFetched;
  std::function<void(const std::string& reason)> onProductsFetchFailed;
};

// The store controller: one connection to Google Play. Events come on the main thread from the
// client's DispatchPending, never inside the call, and never after the controller is gone.
class GooglePlayStoreController {
 public:
  virtual ~GooglePlayStoreController() = default;

  // The controller must outlive the registration.
  [[nodiscard]] virtual BillingListenerRegistration AddListener(
      GooglePlayStoreListener listener) = 0;
  virtual void Connect() = 0;
  virtual void FetchProducts(const std::vector<GooglePlayProductDefinition>& products) = 0;
  virtual void FetchPurchases() = 0;
  virtual void Purchase(std::string_view productId) = 0;
  // Tells the store the order is delivered; it stops coming back as pending.
  virtual void ConfirmPurchase(const GooglePlayOrder& order) = 0;
};

// What a valid receipt vouches for.
struct GooglePlayReceipt {
  std::string productId;
  std::string transactionId;
  bool operator==(const GooglePlayReceipt&) const = default;
};

// Checks the store's signature on a receipt text and reads what it vouches for. A receipt
// whose signature or content does not hold is ErrorCode::Parse; other codes say that the
// check itself could not be made.
class GooglePlayReceiptValidator {
 public:
  virtual ~GooglePlayReceiptValidator() = default;
  virtual Result<std::vector<GooglePlayReceipt>> Validate(std::string_view receipt) const = 0;
};

class GooglePlayBillingClient {
 public:
  virtual ~GooglePlayBillingClient() = default;

  // The client must outlive the controller.
  virtual std::unique_ptr<GooglePlayStoreController> CreateStoreController() = 0;
  // A validator for the app's key data (its store account's setting) and package id.
  virtual Result<std::unique_ptr<GooglePlayReceiptValidator>> CreateReceiptValidator(
      std::string_view keyData, std::string_view packageId) = 0;
  virtual void DispatchPending() = 0;
};

}  // namespace platform
