#pragma once

#include "platform/billing/billing_listeners.h"
#include "platform/billing/myket_billing_client.h"
#include "platform/billing/request_queue.h"
#include "platform/common/log_sink.h"

namespace platform {

class SimulatedStore;

// The desktop stand-in for the Myket client, over the simulated store. The store acts on each
// request at the next dispatch and the answer comes at the dispatch after that. Billing is
// supported once Init has a key. The inventory lists the owned, refunded and cancelled Myket
// purchases of the products asked for; consumed ones are gone from it.
class DesktopMyketBilling final : public MyketBillingClient {
 public:
  // `store` must outlive the client.
  explicit DesktopMyketBilling(SimulatedStore& store, LogSink log = StandardErrorSink());

  [[nodiscard]] BillingListenerRegistration AddListener(MyketBillingListener listener) override {
    return listeners_.Add(std::move(listener));
  }
  void Init(std::string_view publicKey) override;
  void QueryInventory(const std::vector<std::string>& productIds) override;
  void Purchase(std::string_view productId) override;
  void Consume(std::string_view productId) override;
  void DispatchPending() override;

 private:
  using Event = BillingListenerSet<MyketBillingListener>::Event;
  void Post(Event event) { listeners_.Post(std::move(event)); }

  SimulatedStore* store_;
  LogSink log_;
  BillingListenerSet<MyketBillingListener> listeners_;
  RequestQueue requests_;
  bool supported_ = false;
};

}  // namespace platform
