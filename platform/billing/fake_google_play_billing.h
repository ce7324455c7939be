#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/billing/billing_listeners.h"
#include "platform/billing/google_play_billing_client.h"

namespace platform {

// A scripted Google Play client for tests. The controller records what the game asks and the
// test raises the store's events (Raise), which reach the listeners at once. The validator
// answers from a table of receipts: a listed receipt gives its receipts, any other is invalid
// (ErrorCode::Parse); a receipt listed in `throwing` makes the validator throw, as a broken
// vendor library might.
class FakeGooglePlayBilling final : public GooglePlayBillingClient {
 public:
  struct ControllerCalls {
    int connects = 0;
    std::vector<std::vector<GooglePlayProductDefinition>> productFetches;
    int purchaseFetches = 0;
    std::vector<std::string> purchases;
    std::vector<GooglePlayOrder> confirmations;
    // Makes the next ConfirmPurchase throw.
    bool throwOnConfirm = false;
  };

  std::map<std::string, std::vector<GooglePlayReceipt>, std::less<>> validReceipts;
  std::vector<std::string> throwing;
  // Makes CreateReceiptValidator fail, or throw.
  bool failValidatorCreation = false;
  bool throwOnValidatorCreation = false;
  std::vector<std::pair<std::string, std::string>> validatorRequests;  // key data, package id

  std::unique_ptr<GooglePlayStoreController> CreateStoreController() override {
    auto controller = std::make_unique<Controller>();
    controller_ = controller->state();
    return controller;
  }
  Result<std::unique_ptr<GooglePlayReceiptValidator>> CreateReceiptValidator(
      std::string_view keyData, std::string_view packageId) override {
    validatorRequests.emplace_back(keyData, packageId);
    if (throwOnValidatorCreation) throw std::runtime_error("bad key data");
    if (failValidatorCreation) return Error{ErrorCode::Unavailable, "no key data"};
    return std::unique_ptr<GooglePlayReceiptValidator>(std::make_unique<Validator>(*this));
  }
  void DispatchPending() override {}

  // The last controller made; empty once it is destroyed.
  bool hasController() const { return !controller_.expired(); }
  ControllerCalls& calls() { return controller_.lock()->calls; }
  std::size_t listenerCount() const {
    auto state = controller_.lock();
    return state ? state->listeners.listenerCount() : 0;
  }
  // Delivers an event of the last controller to its listeners.
  void Raise(const std::function<void(const GooglePlayStoreListener&)>& event) {
    if (auto state = controller_.lock()) state->listeners.Deliver(event);
  }
  void RaiseConnected() {
    Raise([](const GooglePlayStoreListener& l) {
      if (l.onConnected) l.onConnected();
    });
  }
  void RaisePurchasePending(const GooglePlayOrder& order) {
    Raise([order](const GooglePlayStoreListener& l) {
      if (l.onPurchasePending) l.onPurchasePending(order);
    });
  }
  void RaisePurchasesFetched(const std::vector<GooglePlayOrder>& orders) {
    Raise([orders](const GooglePlayStoreListener& l) {
      if (l.onPurchasesFetched) l.onPurchasesFetched(orders);
    });
  }

 private:
  struct State {
    ControllerCalls calls;
    BillingListenerSet<GooglePlayStoreListener> listeners;
  };

  class Controller final : public GooglePlayStoreController {
   public:
    std::weak_ptr<State> state() const { return state_; }
    [[nodiscard]] BillingListenerRegistration AddListener(
        GooglePlayStoreListener listener) override {
      return state_->listeners.Add(std::move(listener));
    }
    void Connect() override { ++state_->calls.connects; }
    void FetchProducts(const std::vector<GooglePlayProductDefinition>& products) override {
      state_->calls.productFetches.push_back(products);
    }
    void FetchPurchases() override { ++state_->calls.purchaseFetches; }
    void Purchase(std::string_view productId) override {
      state_->calls.purchases.emplace_back(productId);
    }
    void ConfirmPurchase(const GooglePlayOrder& order) override {
      if (std::exchange(state_->calls.throwOnConfirm, false)) {
        throw std::runtime_error("store went away");
      }
      state_->calls.confirmations.push_back(order);
    }

   private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
  };

  class Validator final : public GooglePlayReceiptValidator {
   public:
    explicit Validator(const FakeGooglePlayBilling& owner) : owner_(&owner) {}
    Result<std::vector<GooglePlayReceipt>> Validate(std::string_view receipt) const override {
      for (const std::string& bad : owner_->throwing) {
        if (bad == receipt) throw std::runtime_error("validator crashed");
      }
      const auto found = owner_->validReceipts.find(receipt);
      if (found == owner_->validReceipts.end()) {
        return Error{ErrorCode::Parse, "signature does not match"};
      }
      return found->second;
    }

   private:
    const FakeGooglePlayBilling* owner_;
  };

  std::weak_ptr<State> controller_;
};

}  // namespace platform
