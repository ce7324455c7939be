/*
 * Records the requests made to Bazaar payment objects and lets a test answer them by index. The
 * client and its payment objects share one Calls record through a shared_ptr, so what a payment
 * was asked stays readable after it is destroyed. Each callback is wrapped by Guard before it is
 * stored, and the Complete methods find the wrapper and run it through Run.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/billing/bazaar_billing_client.h"

namespace platform {

// A scripted Cafe Bazaar client for tests. Its payment objects record every call with its
// callback; the test answers a call when it wants (Complete...), and a call never answered is
// held. Answers run at once; an answer to a destroyed payment object is dropped.
class FakeBazaarBilling final : public BazaarBillingClient {
 public:
  struct PurchaseCall {
    std::string productId;
    std::string payload;
    std::function<void(const BazaarPurchaseResult&)> done;
  };
  struct ConsumeCall {
    std::string token;
    std::function<void(const BazaarResult&)> done;
  };
  // What every payment object made by this client was asked; shared with them.
  struct Calls {
    // One entry per CreatePayment, so the size is also the number of payment objects made.
    std::vector<std::string> keys;
    std::vector<std::function<void(const BazaarResult&)>> connects;
    std::vector<std::function<void(const BazaarPurchasesResult&)>> purchaseQueries;
    std::vector<PurchaseCall> purchases;
    std::vector<ConsumeCall> consumes;
  };

  std::unique_ptr<BazaarPayment> CreatePayment(const BazaarSecurityCheck& check) override {
    calls_->keys.push_back(check.publicKey);
    return std::make_unique<Payment>(calls_);
  }
  void DispatchPending() override {}

  const Calls& calls() const { return *calls_; }
  int paymentsMade() const { return static_cast<int>(calls_->keys.size()); }

  // The index counts connects in call order over all payment objects of this client, starting at
  // 0. An index with no recorded call makes at() throw std::out_of_range. Answering does not
  // remove the entry, so later indexes stay put and the same call can be answered again.
  void CompleteConnect(std::size_t index, BazaarResult result) {
    Run(calls_->connects.at(index), result);
  }
  void CompleteGetPurchases(std::size_t index, const BazaarPurchasesResult& result) {
    Run(calls_->purchaseQueries.at(index), result);
  }
  void CompletePurchase(std::size_t index, const BazaarPurchaseResult& result) {
    Run(calls_->purchases.at(index).done, result);
  }
  void CompleteConsume(std::size_t index, BazaarResult result) {
    Run(calls_->consumes.at(index).done, result);
  }

 private:
  template <class Callback, class Result>
  static void Run(const Callback& callback, const Result& result) {
    if (callback) callback(result);
  }

  class Payment final : public BazaarPayment {
   public:
    explicit Payment(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void Connect(std::function<void(const BazaarResult&)> done) override {
      calls_->connects.push_back(Guard(std::move(done)));
    }
    void GetPurchases(std::function<void(const BazaarPurchasesResult&)> done) override {
      calls_->purchaseQueries.push_back(Guard(std::move(done)));
    }
    void Purchase(std::string_view productId, std::string_view payload,
                  std::function<void(const BazaarPurchaseResult&)> done) override {
      calls_->purchases.push_back(
          {std::string(productId), std::string(payload), Guard(std::move(done))});
    }
    void Consume(std::string_view token, std::function<void(const BazaarResult&)> done) override {
      calls_->consumes.push_back({std::string(token), Guard(std::move(done))});
    }

   private:
    // Wraps a callback so that it runs only while this payment object exists. The wrapper itself
    // is not empty even when `done` is, so it has to test `done` on its own.
    template <class Arg>
    std::function<void(const Arg&)> Guard(std::function<void(const Arg&)> done) {
      // Holds a weak_ptr, since a shared one stored in the calls record would keep the flag alive
      // after the payment is gone and stale answers would get through.
      return [alive = std::weak_ptr<bool>(alive_), done = std::move(done)](const Arg& arg) {
        if (!alive.expired() && done) done(arg);
      };
    }
    std::shared_ptr<Calls> calls_;
    // Only its lifetime matters; the value is not read. It must not be shared outside this object.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

}  // namespace platform
