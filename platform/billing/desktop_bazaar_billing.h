#pragma once

#include <memory>

#include "platform/billing/bazaar_billing_client.h"
#include "platform/billing/request_queue.h"
#include "platform/common/log_sink.h"

namespace platform {

class SimulatedStore;

// The desktop stand-in for the Cafe Bazaar client, over the simulated store. Its payment
// objects connect when given a key; the store acts on each request at the next dispatch and
// the callback runs at the dispatch after that, and not at all once its payment object is gone.
// Purchases lists the owned and refunded Cafe Bazaar purchases.
class DesktopBazaarBilling final : public BazaarBillingClient {
 public:
  // `store` must outlive the client.
  explicit DesktopBazaarBilling(SimulatedStore& store, LogSink log = StandardErrorSink());
  ~DesktopBazaarBilling() override;

  std::unique_ptr<BazaarPayment> CreatePayment(const BazaarSecurityCheck& check) override;
  void DispatchPending() override;

 private:
  class Payment;

  SimulatedStore* store_;
  LogSink log_;
  RequestQueue requests_;
  std::vector<std::function<void()>> answers_;
};

}  // namespace platform
