#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/billing/google_play_billing_client.h"
#include "platform/billing/request_queue.h"
#include "platform/common/log_sink.h"

namespace platform {

class SimulatedStore;

// The desktop stand-in for Google Play, over the simulated store. A paid order stays pending
// until it is confirmed; its receipt is a JSON text {"Payload", "Signature"} whose payload
// names the package, the product and the transaction id, signed with HMAC-SHA256 under
// `receiptKey` (the same build setting the game's validator is made with). The store acts on
// each request at the next dispatch and the event follows at the dispatch after that.
class DesktopGooglePlayBilling final : public GooglePlayBillingClient {
 public:
  // `store` must outlive the client and its controllers.
  DesktopGooglePlayBilling(SimulatedStore& store, std::string receiptKey, std::string packageId,
                           LogSink log = StandardErrorSink());
  ~DesktopGooglePlayBilling() override;

  std::unique_ptr<GooglePlayStoreController> CreateStoreController() override;
  Result<std::unique_ptr<GooglePlayReceiptValidator>> CreateReceiptValidator(
      std::string_view keyData, std::string_view packageId) override;
  void DispatchPending() override;

  // The receipt the store gives an order of `productId` with `transactionId`.
  std::string MakeReceipt(std::string_view productId, std::string_view transactionId) const;

 private:
  class Controller;

  SimulatedStore* store_;
  std::string receiptKey_;
  std::string packageId_;
  LogSink log_;
  RequestQueue requests_;
  std::vector<std::function<void()>> answers_;
};

// The validator of the desktop store's receipts: the signature must hold under `key` and the
// payload must name `packageId`. A receipt that fails either is ErrorCode::Parse.
class DesktopReceiptValidator final : public GooglePlayReceiptValidator {
 public:
  DesktopReceiptValidator(std::string key, std::string packageId)
      : key_(std::move(key)), packageId_(std::move(packageId)) {}
  Result<std::vector<GooglePlayReceipt>> Validate(std::string_view receipt) const override;

 private:
  std::string key_;
  std::string packageId_;
};

}  // namespace platform
