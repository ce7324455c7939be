#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/log_sink.h"
#include "platform/common/result.h"

namespace platform {

class Storage;

// The stores the simulation stands in for; each client sees only its own store's purchases.
enum class SimulatedMarket { Myket, Bazaar, GooglePlay };

// Paid: owned, waiting to be consumed (Myket, Cafe Bazaar) or confirmed (Google Play).
enum class SimulatedPurchaseState { Paid, Consumed, Confirmed, Refunded, Cancelled };

struct SimulatedPurchase {
  SimulatedMarket market = SimulatedMarket::Myket;
  std::string productId;
  std::string token;  // purchase token, or Google Play's transaction id
  std::string payload;
  SimulatedPurchaseState state = SimulatedPurchaseState::Paid;
  bool operator==(const SimulatedPurchase&) const = default;
};

// What the purchase dialog and the product fetch show of a product.
struct SimulatedProduct {
  std::string productId;
  std::string title;
  double price = 0.0;
  std::string priceText;
};

// The desktop build's app store: one file in the data folder holding every purchase ever made
// with its state, shared by the desktop stand-ins of the three billing clients. A purchase
// asked for waits for the player's answer (Decide): in a window the app's purchase dialog asks
// it; headless runs show nothing, so the purchase waits. Buy writes the purchase as paid before
// the asking client hears of it, as a real store has taken the money before it tells the app.
//
// Every change is one atomic replace of the file through Storage. A change that cannot be
// written is undone, and the caller is told. A file that cannot be read as a store (bad JSON,
// a missing or empty field, an unknown market or state, an oversized text, a repeated token) is
// moved aside and the store starts empty; both are logged. No token is logged.
class SimulatedStore {
 public:
  static constexpr std::string_view kFileName = "simulated_store.json";
  // Longest text field the file may hold.
  static constexpr std::size_t kMaxFieldLength = 256;

  enum class Decision { Buy, Cancel, Fail };
  // What the player decided, with the purchase when it was bought.
  struct Outcome {
    Decision decision = Decision::Fail;
    std::optional<SimulatedPurchase> purchase;  // set only for a Buy that was written
    std::string message;                        // why it did not go through
  };
  // The purchase waiting for the player's answer.
  struct Request {
    SimulatedMarket market = SimulatedMarket::Myket;
    SimulatedProduct product;
  };

  // `storage` must outlive the store; the file is read here.
  SimulatedStore(Storage& storage, std::vector<SimulatedProduct> catalogue,
                 LogSink log = StandardErrorSink());

  const std::vector<SimulatedPurchase>& purchases() const { return purchases_; }
  const std::vector<SimulatedProduct>& catalogue() const { return catalogue_; }
  const SimulatedProduct* FindProduct(std::string_view productId) const;
  // The first owned (paid) purchase of the product in that market.
  const SimulatedPurchase* FindOwned(SimulatedMarket market, std::string_view productId) const;
  const SimulatedPurchase* FindByToken(SimulatedMarket market, std::string_view token) const;

  // Starts a purchase that waits for Decide; `onOutcome` runs inside Decide. False (and
  // nothing starts) while another purchase waits.
  bool RequestPurchase(SimulatedMarket market, std::string_view productId, std::string payload,
                       std::function<void(const Outcome&)> onOutcome);
  const std::optional<Request>& awaitingDecision() const { return awaiting_; }
  // The player's answer to the waiting purchase; nothing when none waits.
  void Decide(Decision decision);

  // Moves the purchase with that token from `from` to `to`, and writes.
  Status ChangeState(SimulatedMarket market, std::string_view token, SimulatedPurchaseState from,
                     SimulatedPurchaseState to);

  static std::string_view MarketName(SimulatedMarket market);
  static std::string_view StateName(SimulatedPurchaseState state);

 private:
  void Load();
  Status Write() const;

  Storage* storage_;
  std::vector<SimulatedProduct> catalogue_;
  LogSink log_;
  std::vector<SimulatedPurchase> purchases_;
  std::int64_t nextSerial_ = 1;
  std::optional<Request> awaiting_;
  std::string awaitingPayload_;
  std::function<void(const Outcome&)> onOutcome_;
};

}  // namespace platform
