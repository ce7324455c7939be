/*
 * Turns each Myket call into a closure on the request queue, which reads or changes the simulated
 * store when it runs and posts the outcome as a listener event. The closures hold copies of their
 * arguments, because the caller's strings may be gone by then. Inventory and purchase requests
 * depend on a flag that Init's request sets, and they test it when they run, not when they are
 * called. Failures that have no listener event go to the log.
 */
#include "platform/billing/desktop_myket_billing.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/billing/simulated_store.h"

namespace platform {

namespace {

constexpr SimulatedMarket kMarket = SimulatedMarket::Myket;

// The token serves as both purchase token and order id. Consumed and Confirmed purchases give
// nullopt, so a caller that dereferences the result at once must know the purchase is in one of
// the other states.
std::optional<MyketPurchase> AsMyketPurchase(const SimulatedPurchase& purchase) {
  MyketPurchase record{purchase.productId, purchase.token, purchase.token,
                       MyketPurchaseState::Purchased};
  switch (purchase.state) {
    case SimulatedPurchaseState::Paid:
      return record;
    case SimulatedPurchaseState::Refunded:
      record.state = MyketPurchaseState::Refunded;
      return record;
    case SimulatedPurchaseState::Cancelled:
      record.state = MyketPurchaseState::Cancelled;
      return record;
    case SimulatedPurchaseState::Consumed:
    case SimulatedPurchaseState::Confirmed:
      break;
  }
  return std::nullopt;
}

}  // namespace

DesktopMyketBilling::DesktopMyketBilling(SimulatedStore& store, LogSink log)
    : store_(&store), log_(std::move(log)) {
  if (!log_) log_ = StandardErrorSink();
}

void DesktopMyketBilling::Init(std::string_view publicKey) {
  if (publicKey.empty()) {
    log_("myket: no public key; billing is not set up");
    return;
  }
  // Set inside the queue rather than here, so a Purchase called right after Init, before any
  // dispatch, still finds the flag set: its request runs second.
  requests_.Add([this] {
    supported_ = true;
    Post([](const MyketBillingListener& l) {
      if (l.onBillingSupported) l.onBillingSupported();
    });
  });
}

void DesktopMyketBilling::QueryInventory(const std::vector<std::string>& productIds) {
  requests_.Add([this, productIds] {
    if (!supported_) {
      log_("myket: inventory query before billing was set up");
      return;
    }
    std::vector<MyketPurchase> purchases;
    std::vector<MyketSkuDetails> details;
    // A product can appear more than once, for example with one refunded purchase and a later paid
    // one.
    for (const SimulatedPurchase& purchase : store_->purchases()) {
      if (purchase.market != kMarket ||
          std::find(productIds.begin(), productIds.end(), purchase.productId) == productIds.end()) {
        continue;
      }
      if (auto record = AsMyketPurchase(purchase)) purchases.push_back(std::move(*record));
    }
    for (const std::string& id : productIds) {
      // An id the catalogue lacks gets no details, though its purchases are still listed above.
      if (const SimulatedProduct* product = store_->FindProduct(id)) {
        details.push_back({product->productId, product->title, product->priceText});
      }
    }
    Post([purchases, details](const MyketBillingListener& l) {
      if (l.onQueryInventorySucceeded) l.onQueryInventorySucceeded(purchases, details);
    });
  });
}

void DesktopMyketBilling::Purchase(std::string_view productId) {
  requests_.Add([this, id = std::string(productId)] {
    auto fail = [this](std::string message) {
      Post([message](const MyketBillingListener& l) {
        if (l.onPurchaseFailed) l.onPurchaseFailed(message);
      });
    };
    if (!supported_) return fail("billing is not set up");
    // Only a paid purchase counts as owned; a consumed or refunded one does not block buying
    // again.
    if (store_->FindOwned(kMarket, id) != nullptr) return fail("the item is already owned");
    const bool started =
        store_->RequestPurchase(kMarket, id, {}, [this, fail](const SimulatedStore::Outcome& o) {
          if (!o.purchase) return fail(o.message);
          // An outcome carries a purchase only when it was bought, in state Paid, so the
          // conversion has a value here.
          MyketPurchase record = *AsMyketPurchase(*o.purchase);
          Post([record](const MyketBillingListener& l) {
            if (l.onPurchaseSucceeded) l.onPurchaseSucceeded(record);
          });
        });
    // The store refused the request and did not keep the callback, so this is the only answer the
    // caller gets.
    if (!started) fail("another purchase is in progress");
  });
}

void DesktopMyketBilling::Consume(std::string_view productId) {
  requests_.Add([this, id = std::string(productId)] {
    const SimulatedPurchase* owned = store_->FindOwned(kMarket, id);
    if (owned == nullptr) {
      log_(fmt::format("myket: nothing of {} to consume", id));
      return;
    }
    // Copied before the change, because the stored entry turns Consumed and AsMyketPurchase would
    // then return nullopt for it. The event therefore reports the state Purchased.
    const SimulatedPurchase purchase = *owned;
    if (Status changed = store_->ChangeState(kMarket, purchase.token, SimulatedPurchaseState::Paid,
                                             SimulatedPurchaseState::Consumed);
        !changed.ok()) {
      log_(fmt::format("myket: consuming {} failed: {}", id, changed.error().message));
      return;
    }
    MyketPurchase record = *AsMyketPurchase(purchase);
    Post([record](const MyketBillingListener& l) {
      if (l.onConsumeSucceeded) l.onConsumeSucceeded(record);
    });
  });
}

void DesktopMyketBilling::DispatchPending() {
  // The answers queued before this dispatch reach the listeners after the store has acted on
  // the requests made before it; what the listeners ask now waits for the next dispatch.
  auto answers = listeners_.TakeQueued();
  requests_.RunPending();
  listeners_.Deliver(answers);
}

}  // namespace platform
