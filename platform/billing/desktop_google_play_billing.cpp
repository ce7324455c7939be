/*
 * Simulates the Google Play store over a SimulatedStore, and both issues and checks signed JSON
 * receipts. Controller methods queue a request; DispatchPending runs it against the store, and the
 * outcome comes back at the following dispatch as an event to the controller's listeners. A
 * purchase takes two steps: Purchase ends in onPurchasePending, then ConfirmPurchase asks the
 * store to move it from Paid to Confirmed. Each order carries a receipt from MakeReceipt, which
 * DesktopReceiptValidator checks without consulting the store.
 */
#include "platform/billing/desktop_google_play_billing.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/billing/billing_listeners.h"
#include "platform/billing/receipt_signature.h"
#include "platform/billing/simulated_store.h"

namespace platform {

namespace {

constexpr SimulatedMarket kMarket = SimulatedMarket::GooglePlay;

// The receipt texts the validator reads stay small; anything longer is not one of ours.
constexpr std::size_t kMaxReceiptLength = 4096;

}  // namespace

class DesktopGooglePlayBilling::Controller final : public GooglePlayStoreController {
 public:
  explicit Controller(DesktopGooglePlayBilling& client) : client_(&client) {}

  // The registration points into this controller's listener set, so it must be reset or destroyed
  // before the controller is.
  [[nodiscard]] BillingListenerRegistration AddListener(GooglePlayStoreListener listener) override {
    return listeners_.Add(std::move(listener));
  }

  void Connect() override {
    Request([this] {
      connected_ = true;
      Post([](const GooglePlayStoreListener& l) {
        if (l.onConnected) l.onConnected();
      });
    });
  }

  void FetchProducts(const std::vector<GooglePlayProductDefinition>& definitions) override {
    Request([this, definitions] {
      if (!connected_) {
        return Post([](const GooglePlayStoreListener& l) {
          if (l.onProductsFetchFailed) l.onProductsFetchFailed("not connected");
        });
      }
      std::vector<GooglePlayProduct> products;
      for (const GooglePlayProductDefinition& definition : definitions) {
        // Ids the store does not know are left out without an error: asking for three ids of which
        // it has two gives a list of two.
        if (const SimulatedProduct* product = client_->store_->FindProduct(definition.id)) {
          products.push_back({product->productId, product->priceText, product->price});
        }
      }
      Post([products](const GooglePlayStoreListener& l) {
        if (l.onProductsFetched) l.onProductsFetched(products);
      });
    });
  }

  void FetchPurchases() override {
    Request([this] {
      if (!connected_) {
        return Post([](const GooglePlayStoreListener& l) {
          if (l.onPurchasesFetchFailed) l.onPurchasesFetchFailed("not connected");
        });
      }
      std::vector<GooglePlayOrder> orders;
      for (const SimulatedPurchase& purchase : client_->store_->purchases()) {
        // Only Paid purchases are listed, so this finds the orders still waiting for
        // ConfirmPurchase and leaves out confirmed ones.
        if (purchase.market == kMarket && purchase.state == SimulatedPurchaseState::Paid) {
          orders.push_back(OrderOf(purchase));
        }
      }
      Post([orders](const GooglePlayStoreListener& l) {
        if (l.onPurchasesFetched) l.onPurchasesFetched(orders);
      });
    });
  }

  void Purchase(std::string_view productId) override {
    Request([this, id = std::string(productId)] {
      auto fail = [this, id](std::string reason) {
        Post([failure = GooglePlayPurchaseFailure{id, std::move(reason)}](
                 const GooglePlayStoreListener& l) {
          if (l.onPurchaseFailed) l.onPurchaseFailed(failure);
        });
      };
      if (!connected_) return fail("not connected");
      if (client_->store_->FindOwned(kMarket, id) != nullptr) return fail("already owned");
      // The player's answer may come after this controller is gone, and both `fail` and OrderOf
      // use `this`, so the callback tests the weak pointer first.
      std::weak_ptr<bool> alive = alive_;
      const bool started = client_->store_->RequestPurchase(
          kMarket, id, {}, [this, alive, fail](const SimulatedStore::Outcome& outcome) {
            if (alive.expired()) return;
            // Cancelled and failed purchases take the same path; only the outcome's message tells
            // listeners why.
            if (!outcome.purchase) return fail(outcome.message);
            Post([order = OrderOf(*outcome.purchase)](const GooglePlayStoreListener& l) {
              if (l.onPurchasePending) l.onPurchasePending(order);
            });
          });
      if (!started) fail("another purchase is in progress");
    });
  }

  void ConfirmPurchase(const GooglePlayOrder& order) override {
    Request([this, order] {
      // The order's transactionId is the store's purchase token, as OrderOf fills it in. A refused
      // change is only logged: no event is posted, so a listener waiting for onPurchaseConfirmed
      // hears nothing.
      if (Status changed = client_->store_->ChangeState(kMarket, order.transactionId,
                                                        SimulatedPurchaseState::Paid,
                                                        SimulatedPurchaseState::Confirmed);
          !changed.ok()) {
        client_->log_(
            fmt::format("googleplay: confirming an order failed: {}", changed.error().message));
        return;
      }
      Post([order](const GooglePlayStoreListener& l) {
        if (l.onPurchaseConfirmed) l.onPurchaseConfirmed(order);
      });
    });
  }

 private:
  using Event = BillingListenerSet<GooglePlayStoreListener>::Event;

  GooglePlayOrder OrderOf(const SimulatedPurchase& purchase) const {
    return {purchase.token,
            client_->MakeReceipt(purchase.productId, purchase.token),
            {purchase.productId}};
  }
  void Request(std::function<void()> request) {
    client_->requests_.Add([alive = std::weak_ptr<bool>(alive_), request = std::move(request)] {
      if (!alive.expired()) request();
    });
  }
  // Events are delivered by the client's dispatch, after the requests made before it.
  void Post(Event event) {
    // The queue belongs to the client and can outlive this controller, so the weak pointer is
    // tested before listeners_ is touched. Listeners are looked up at delivery, so one added after
    // the request still hears the event.
    client_->answers_.push_back(
        [this, alive = std::weak_ptr<bool>(alive_), event = std::move(event)] {
          if (!alive.expired()) listeners_.Deliver(event);
        });
  }

  DesktopGooglePlayBilling* client_;
  BillingListenerSet<GooglePlayStoreListener> listeners_;
  bool connected_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

DesktopGooglePlayBilling::DesktopGooglePlayBilling(SimulatedStore& store, std::string receiptKey,
                                                   std::string packageId, LogSink log)
    : store_(&store),
      receiptKey_(std::move(receiptKey)),
      packageId_(std::move(packageId)),
      log_(std::move(log)) {
  // ConfirmPurchase calls log_ without testing it, so an empty sink is replaced here.
  if (!log_) log_ = StandardErrorSink();
}

DesktopGooglePlayBilling::~DesktopGooglePlayBilling() = default;

std::unique_ptr<GooglePlayStoreController> DesktopGooglePlayBilling::CreateStoreController() {
  return std::make_unique<Controller>(*this);
}

Result<std::unique_ptr<GooglePlayReceiptValidator>>
DesktopGooglePlayBilling::CreateReceiptValidator(std::string_view keyData,
                                                 std::string_view packageId) {
  // The key and package id come from the caller, not from receiptKey_ and packageId_, so receipts
  // made by this client pass only when both sides are configured alike.
  if (keyData.empty()) return Error{ErrorCode::Unavailable, "no key data"};
  if (packageId.empty()) return Error{ErrorCode::Unavailable, "no package id"};
  return std::unique_ptr<GooglePlayReceiptValidator>(
      std::make_unique<DesktopReceiptValidator>(std::string(keyData), std::string(packageId)));
}

void DesktopGooglePlayBilling::DispatchPending() {
  // Setting the answers aside first makes those added by RunPending wait for the next call: a
  // FetchProducts made before dispatch 1 reads the store in dispatch 1, and onProductsFetched
  // fires in dispatch 2.
  auto answers = std::exchange(answers_, {});
  requests_.RunPending();
  for (const auto& answer : answers)
    answer();
}

std::string DesktopGooglePlayBilling::MakeReceipt(std::string_view productId,
                                                  std::string_view transactionId) const {
  nlohmann::ordered_json payload;
  payload["packageName"] = packageId_;
  payload["productId"] = productId;
  payload["transactionId"] = transactionId;
  // The payload goes into the outer object as a string, not as nested JSON, so the validator can
  // check the signature over the very text signed here. For package com.example, product gems and
  // transaction t1 that text is
  // {"packageName":"com.example","productId":"gems","transactionId":"t1"}.
  const std::string payloadText = payload.dump();
  nlohmann::ordered_json receipt;
  receipt["Payload"] = payloadText;
  receipt["Signature"] = SignReceiptPayload(receiptKey_, payloadText);
  return receipt.dump();
}

Result<std::vector<GooglePlayReceipt>> DesktopReceiptValidator::Validate(
    std::string_view receipt) const {
  auto invalid = [](std::string why) { return Error{ErrorCode::Parse, std::move(why)}; };
  if (receipt.size() > kMaxReceiptLength) return invalid("the receipt is too long");
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next test. A receipt of 4096 bytes gets this far; one of 4097 does not.
  const nlohmann::json document = nlohmann::json::parse(receipt, nullptr, false);
  if (!document.is_object()) return invalid("the receipt is not a JSON object");
  const auto payload = document.find("Payload");
  const auto signature = document.find("Signature");
  // The types are checked too, because get would throw on a JSON value that is not a string.
  if (payload == document.end() || !payload->is_string() || signature == document.end() ||
      !signature->is_string()) {
    return invalid("the receipt has no payload or signature");
  }
  const std::string payloadText = payload->get<std::string>();
  if (!CheckReceiptSignature(key_, payloadText, signature->get<std::string>())) {
    return invalid("the signature does not match");
  }
  // The payload is parsed only once its signature has matched, so no field is read from text that
  // failed the check.
  const nlohmann::json content = nlohmann::json::parse(payloadText, nullptr, false);
  if (!content.is_object()) return invalid("the payload is not a JSON object");
  // Missing and non-string fields both read as empty, which the test of productId and
  // transactionId below turns into an error.
  auto text = [&](const char* key) {
    const auto found = content.find(key);
    return found != content.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  if (text("packageName") != packageId_) return invalid("the receipt is for another app");
  GooglePlayReceipt result{text("productId"), text("transactionId")};
  if (result.productId.empty() || result.transactionId.empty()) {
    return invalid("the receipt names no product or transaction");
  }
  return std::vector<GooglePlayReceipt>{std::move(result)};
}

}  // namespace platform
