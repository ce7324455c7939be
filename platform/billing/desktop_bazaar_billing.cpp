/*
 * Simulates Cafe Bazaar payments over a SimulatedStore with two queues: requests_ holds work the
 * store has yet to do, answers_ holds callbacks ready to run. A payment call only adds a request;
 * running it reads or changes the store and pushes an answer. The queues belong to the client and
 * are shared by its payment objects, while the connected flag is kept by each object. Requests
 * other than Connect answer NotConnected until Connect has run with a key.
 */
#include "platform/billing/desktop_bazaar_billing.h"

#include <fmt/format.h>

#include <utility>

#include "platform/billing/simulated_store.h"

namespace platform {

namespace {

constexpr SimulatedMarket kMarket = SimulatedMarket::Bazaar;

BazaarPurchase AsBazaarPurchase(const SimulatedPurchase& purchase) {
  // The store's single token fills both purchaseToken and orderId. Every state but Refunded maps
  // to Purchased, so GetPurchases has to filter out states such as Consumed before it calls this.
  return {purchase.productId, purchase.token, purchase.token, purchase.payload,
          purchase.state == SimulatedPurchaseState::Refunded ? BazaarPurchaseState::Refunded
                                                             : BazaarPurchaseState::Purchased};
}

}  // namespace

// The payment object. Its requests and answers go through the client's queues, guarded by a
// token that dies with the object, so no callback runs after it is gone.
class DesktopBazaarBilling::Payment final : public BazaarPayment {
 public:
  Payment(DesktopBazaarBilling& client, bool keyed) : client_(&client), keyed_(keyed) {}

  void Connect(std::function<void(const BazaarResult&)> onConnected) override {
    Request([this, done = std::move(onConnected)] {
      // Without a key the flag stays false, so later requests on this object answer NotConnected
      // too.
      connected_ = keyed_;
      BazaarResult result{keyed_ ? BazaarStatus::Success : BazaarStatus::Failure,
                          keyed_ ? "" : "no public key"};
      Answer([done, result] { done(result); });
    });
  }

  void GetPurchases(std::function<void(const BazaarPurchasesResult&)> onResult) override {
    Request([this, done = std::move(onResult)] {
      BazaarPurchasesResult result;
      if (!connected_) {
        result.status = BazaarStatus::NotConnected;
      } else {
        result.status = BazaarStatus::Success;
        for (const SimulatedPurchase& purchase : client_->store_->purchases()) {
          if (purchase.market != kMarket) continue;
          if (purchase.state == SimulatedPurchaseState::Paid ||
              purchase.state == SimulatedPurchaseState::Refunded) {
            result.purchases.push_back(AsBazaarPurchase(purchase));
          }
        }
      }
      Answer([done, result] { done(result); });
    });
  }

  void Purchase(std::string_view productId, std::string_view payload,
                std::function<void(const BazaarPurchaseResult&)> onComplete) override {
    // The string views are copied because the request runs at a later dispatch, when the caller's
    // text may be gone.
    Request([this, id = std::string(productId), payload = std::string(payload),
             done = std::move(onComplete)] {
      // The player may answer after this object is gone: `finish` holds no pointer to it.
      auto finish = [client = client_, alive = std::weak_ptr<bool>(alive_),
                     done](BazaarPurchaseResult result) {
        AnswerFor(*client, alive, [done, result] { done(result); });
      };
      BazaarPurchaseResult result;
      if (!connected_) {
        result.status = BazaarStatus::NotConnected;
        return finish(result);
      }
      // The status keeps its default, Failure, here and when another purchase is in progress; only
      // the message tells the two apart.
      if (client_->store_->FindOwned(kMarket, id) != nullptr) {
        result.message = "the item is already owned";
        return finish(result);
      }
      const bool started = client_->store_->RequestPurchase(
          kMarket, id, payload, [finish](const SimulatedStore::Outcome& outcome) {
            BazaarPurchaseResult answer;
            answer.message = outcome.message;
            // A purchase in the outcome decides success. Without one, only Cancel gets its own
            // status and any other decision becomes Failure.
            if (outcome.purchase) {
              answer.status = BazaarStatus::Success;
              answer.purchase = AsBazaarPurchase(*outcome.purchase);
            } else {
              answer.status = outcome.decision == SimulatedStore::Decision::Cancel
                                  ? BazaarStatus::Cancelled
                                  : BazaarStatus::Failure;
            }
            finish(answer);
          });
      if (!started) {
        result.message = "another purchase is in progress";
        finish(result);
      }
    });
  }

  void Consume(std::string_view purchaseToken,
               std::function<void(const BazaarResult&)> onResult) override {
    Request([this, token = std::string(purchaseToken), done = std::move(onResult)] {
      BazaarResult result;
      if (!connected_) {
        result.status = BazaarStatus::NotConnected;
      } else if (Status changed =
                     client_->store_->ChangeState(kMarket, token, SimulatedPurchaseState::Paid,
                                                  SimulatedPurchaseState::Consumed);
                 changed.ok()) {
        result.status = BazaarStatus::Success;
      } else {
        result.message = changed.error().message;
      }
      Answer([done, result] { done(result); });
    });
  }

 private:
  // Runs `request` at the client's next dispatch, if this object is still there.
  void Request(std::function<void()> request) {
    // The weak pointer is tested before `request` runs, since the request holds a raw pointer to
    // this payment object.
    client_->requests_.Add([alive = std::weak_ptr<bool>(alive_), request = std::move(request)] {
      if (!alive.expired()) request();
    });
  }
  void Answer(std::function<void()> answer) { AnswerFor(*client_, alive_, std::move(answer)); }
  static void AnswerFor(DesktopBazaarBilling& client, std::weak_ptr<bool> alive,
                        std::function<void()> answer) {
    client.answers_.push_back([alive = std::move(alive), answer = std::move(answer)] {
      if (!alive.expired()) answer();
    });
  }

  DesktopBazaarBilling* client_;
  bool keyed_;
  bool connected_ = false;
  // The bool's value is never read; what counts is that the weak pointers expire when this sole
  // owner is destroyed.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

DesktopBazaarBilling::DesktopBazaarBilling(SimulatedStore& store, LogSink log)
    : store_(&store), log_(std::move(log)) {
  if (!log_) log_ = StandardErrorSink();
}

DesktopBazaarBilling::~DesktopBazaarBilling() = default;

std::unique_ptr<BazaarPayment> DesktopBazaarBilling::CreatePayment(
    const BazaarSecurityCheck& check) {
  // An empty key does not stop creation: the caller still gets a payment object and learns of the
  // failure from Connect.
  if (check.publicKey.empty()) log_("bazaar: no public key; the connection will fail");
  return std::make_unique<Payment>(*this, !check.publicKey.empty());
}

void DesktopBazaarBilling::DispatchPending() {
  // Answers are taken out before the requests run, so an answer pushed by RunPending waits for the
  // next call: a Connect made before dispatch 1 is handled in dispatch 1 and its callback runs in
  // dispatch 2. The local list also keeps the loop valid if a callback leads to new answers.
  auto answers = std::exchange(answers_, {});
  requests_.RunPending();
  for (const auto& answer : answers)
    answer();
}

}  // namespace platform
