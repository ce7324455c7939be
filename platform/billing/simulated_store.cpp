/*
 * Keeps the purchases of all simulated markets in memory and mirrors them to one JSON file through
 * Storage. The constructor loads the file; after that, each change is made in memory first, the
 * whole file is rewritten, and the change is undone if writing fails. A purchase takes two steps:
 * RequestPurchase parks a single request with its callback, and Decide later settles it and
 * reports the outcome. Purchases stay in the list when their state changes, so the list is also
 * the record of tokens already used.
 */
#include "platform/billing/simulated_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/storage/storage.h"

namespace platform {

namespace {

// These names are the file's format, used for both writing and reading, and the market names also
// start the tokens. Renaming one makes files that hold the old name unreadable to ParsePurchases.
constexpr std::array kMarkets{
    std::pair{SimulatedMarket::Myket, std::string_view("myket")},
    std::pair{SimulatedMarket::Bazaar, std::string_view("bazaar")},
    std::pair{SimulatedMarket::GooglePlay, std::string_view("googleplay")}};
constexpr std::array kStates{
    std::pair{SimulatedPurchaseState::Paid, std::string_view("paid")},
    std::pair{SimulatedPurchaseState::Consumed, std::string_view("consumed")},
    std::pair{SimulatedPurchaseState::Confirmed, std::string_view("confirmed")},
    std::pair{SimulatedPurchaseState::Refunded, std::string_view("refunded")},
    std::pair{SimulatedPurchaseState::Cancelled, std::string_view("cancelled")}};

// The match is exact, so case matters; an unknown name gives nullopt.
template <class Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::pair<Enum, std::string_view>, N>& names,
                             std::string_view name) {
  for (const auto& [value, text] : names) {
    if (text == name) return value;
  }
  return std::nullopt;
}

// A text field of a purchase entry: a string, short enough, and (unless `mayBeEmpty`) not empty.
std::optional<std::string> ReadField(const nlohmann::json& entry, const char* key, bool mayBeEmpty,
                                     std::string& problem) {
  const auto found = entry.find(key);
  if (found == entry.end()) {
    // Only a missing optional field is forgiven. One that is present with the wrong type or too
    // long is still an error.
    if (mayBeEmpty) return std::string();
    problem = fmt::format("a purchase has no \"{}\"", key);
    return std::nullopt;
  }
  if (!found->is_string()) {
    problem = fmt::format("a purchase's \"{}\" is not a text", key);
    return std::nullopt;
  }
  std::string value = found->get<std::string>();
  if (value.size() > SimulatedStore::kMaxFieldLength) {
    problem = fmt::format("a purchase's \"{}\" is longer than {} bytes", key,
                          SimulatedStore::kMaxFieldLength);
    return std::nullopt;
  }
  if (value.empty() && !mayBeEmpty) {
    problem = fmt::format("a purchase's \"{}\" is empty", key);
    return std::nullopt;
  }
  return value;
}

// All or nothing: one bad entry rejects the whole list, with the reason in `problem`. An empty
// list is valid.
std::optional<std::vector<SimulatedPurchase>> ParsePurchases(const nlohmann::json& list,
                                                             std::string& problem) {
  if (!list.is_array()) {
    problem = "\"purchases\" is not a list";
    return std::nullopt;
  }
  std::vector<SimulatedPurchase> purchases;
  // Tokens are unique per market, so two markets may use the same token text. FindByToken and
  // ChangeState rely on this, as they take the first match.
  std::set<std::pair<SimulatedMarket, std::string>> tokens;
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object()) {
      problem = "a purchase is not an object";
      return std::nullopt;
    }
    SimulatedPurchase purchase;
    const auto market = ReadField(entry, "market", false, problem);
    const auto productId = ReadField(entry, "productId", false, problem);
    const auto token = ReadField(entry, "token", false, problem);
    const auto payload = ReadField(entry, "payload", true, problem);
    const auto state = ReadField(entry, "state", false, problem);
    // All five fields are read before this test, so when several are bad, `problem` names the last
    // of them.
    if (!market || !productId || !token || !payload || !state) return std::nullopt;
    const auto marketValue = FromName(kMarkets, *market);
    const auto stateValue = FromName(kStates, *state);
    if (!marketValue || !stateValue) {
      problem =
          !marketValue ? "a purchase names an unknown market" : "a purchase has an unknown state";
      return std::nullopt;
    }
    if (!tokens.emplace(*marketValue, *token).second) {
      problem = "two purchases share a token";
      return std::nullopt;
    }
    purchases.push_back({*marketValue, *productId, *token, *payload, *stateValue});
  }
  return purchases;
}

}  // namespace

std::string_view SimulatedStore::MarketName(SimulatedMarket market) {
  for (const auto& [value, text] : kMarkets) {
    if (value == market) return text;
  }
  return {};
}

std::string_view SimulatedStore::StateName(SimulatedPurchaseState state) {
  for (const auto& [value, text] : kStates) {
    if (value == state) return text;
  }
  return {};
}

SimulatedStore::SimulatedStore(Storage& storage, std::vector<SimulatedProduct> catalogue,
                               LogSink log)
    : storage_(&storage), catalogue_(std::move(catalogue)), log_(std::move(log)) {
  if (!log_) log_ = StandardErrorSink();
  Load();
}

// Fills purchases_ only when the whole list is good; after any other result the store starts
// empty.
void SimulatedStore::Load() {
  Result<std::string> text = storage_->Read(kFileName);
  // No file yet is the normal first start, so nothing is logged or moved.
  if (!text.ok() && text.error().code == ErrorCode::NotFound) return;
  std::string problem;
  if (!text.ok()) {
    problem = text.error().message;
  } else {
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // fails the next test.
    const nlohmann::json document =
        nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
      problem = "not a JSON object";
    } else if (const auto list = document.find("purchases"); list == document.end()) {
      problem = "no \"purchases\"";
    } else if (auto purchases = ParsePurchases(*list, problem)) {
      purchases_ = std::move(*purchases);
      const auto serial = document.find("nextSerial");
      if (serial != document.end() && serial->is_number_integer()) {
        // A serial below 1 is raised to 1. A missing or non-integer one keeps the member's initial
        // value, and Decide skips tokens already taken, so a serial that is too low does no harm
        // to uniqueness.
        nextSerial_ = std::max<std::int64_t>(1, serial->get<std::int64_t>());
      }
      return;
    }
  }
  // Moved away before the store writes again, because the next Write replaces the file under this
  // name and the unreadable content would be lost.
  Result<std::string> aside = storage_->MoveAside(kFileName);
  log_(fmt::format("store: {} unreadable ({}); {}; starting empty", kFileName, problem,
                   aside.ok() ? "moved aside to " + *aside : "could not move it aside"));
}

// Writes the full state each time, so callers must update purchases_ before calling it. The
// ordered JSON type keeps the keys in the order they are set here.
Status SimulatedStore::Write() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SimulatedPurchase& purchase : purchases_) {
    nlohmann::ordered_json entry;
    entry["market"] = MarketName(purchase.market);
    entry["productId"] = purchase.productId;
    entry["token"] = purchase.token;
    entry["payload"] = purchase.payload;
    entry["state"] = StateName(purchase.state);
    list.push_back(std::move(entry));
  }
  nlohmann::ordered_json document;
  document["nextSerial"] = nextSerial_;
  document["purchases"] = std::move(list);
  // The replace handler substitutes invalid UTF-8 in a product id or payload; the default handler
  // would throw from dump.
  return storage_->Replace(
      kFileName, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

const SimulatedProduct* SimulatedStore::FindProduct(std::string_view productId) const {
  const auto it = std::find_if(catalogue_.begin(), catalogue_.end(),
                               [&](const SimulatedProduct& p) { return p.productId == productId; });
  return it == catalogue_.end() ? nullptr : &*it;
}

// Owned means paid and not yet consumed, confirmed, refunded or cancelled. The pointer goes into
// purchases_, so a later purchase may invalidate it; copy the entry if it is needed beyond that.
const SimulatedPurchase* SimulatedStore::FindOwned(SimulatedMarket market,
                                                   std::string_view productId) const {
  const auto it = std::find_if(purchases_.begin(), purchases_.end(), [&](const auto& p) {
    return p.market == market && p.productId == productId &&
           p.state == SimulatedPurchaseState::Paid;
  });
  return it == purchases_.end() ? nullptr : &*it;
}

const SimulatedPurchase* SimulatedStore::FindByToken(SimulatedMarket market,
                                                     std::string_view token) const {
  const auto it = std::find_if(purchases_.begin(), purchases_.end(), [&](const auto& p) {
    return p.market == market && p.token == token;
  });
  return it == purchases_.end() ? nullptr : &*it;
}

// There is one waiting slot for all markets, so a Bazaar request is refused while a Myket one is
// undecided. On false, nothing is stored and onOutcome will not be called. On true, the callback
// runs once, from Decide.
bool SimulatedStore::RequestPurchase(SimulatedMarket market, std::string_view productId,
                                     std::string payload,
                                     std::function<void(const Outcome&)> onOutcome) {
  if (awaiting_.has_value()) return false;
  Request request{market, {}};
  if (const SimulatedProduct* product = FindProduct(productId)) {
    // Copied, so the request does not depend on the catalogue entry afterwards.
    request.product = *product;
  } else {
    // A product the desktop catalogue does not list still sells, under its id.
    request.product.productId = std::string(productId);
    request.product.title = std::string(productId);
  }
  awaiting_ = std::move(request);
  awaitingPayload_ = std::move(payload);
  onOutcome_ = std::move(onOutcome);
  return true;
}

void SimulatedStore::Decide(Decision decision) {
  if (!awaiting_.has_value()) return;
  // The slot and the callback are cleared before anything else, so the callback can itself call
  // RequestPurchase and be accepted.
  const Request request = *std::exchange(awaiting_, std::nullopt);
  std::function<void(const Outcome&)> onOutcome = std::exchange(onOutcome_, nullptr);
  Outcome outcome{decision, std::nullopt, {}};
  switch (decision) {
    case Decision::Cancel:
      outcome.message = "cancelled by the player";
      break;
    case Decision::Fail:
      outcome.message = "the payment failed";
      break;
    case Decision::Buy: {
      SimulatedPurchase purchase{request.market,
                                 request.product.productId,
                                 {},
                                 std::exchange(awaitingPayload_, {}),
                                 SimulatedPurchaseState::Paid};
      // Serial 7 in the Myket market gives "myket-000007". Six digits is a minimum width, so
      // 1234567 is printed whole. The loop passes over tokens that a loaded file already holds,
      // and each try uses up a serial.
      do {
        purchase.token = fmt::format("{}-{:06}", MarketName(request.market), nextSerial_++);
      } while (FindByToken(request.market, purchase.token) != nullptr);
      // Added before writing, since Write saves what is in purchases_. The new entry is last, so
      // pop_back removes exactly it if the write fails. The serial is not taken back, which leaves
      // only a gap in the numbering.
      purchases_.push_back(purchase);
      if (Status written = Write(); !written.ok()) {
        purchases_.pop_back();
        log_(fmt::format("store: the purchase of {} could not be recorded: {}", purchase.productId,
                         written.error().message));
        // The player chose to buy, but the caller is told Fail and gets no purchase, so nothing is
        // delivered for a payment that would be gone after a restart.
        outcome.decision = Decision::Fail;
        outcome.message = "the store could not record the payment";
        break;
      }
      outcome.purchase = std::move(purchase);
      break;
    }
  }
  // Called last, when the list and the file already agree, so the callback can look the purchase
  // up.
  if (onOutcome) onOutcome(outcome);
}

// Moves a purchase to `to` only if it is now in `from`. Consuming the same token twice therefore
// succeeds once: the second call finds Consumed instead of Paid and returns NotFound, the same
// code as for an unknown token.
Status SimulatedStore::ChangeState(SimulatedMarket market, std::string_view token,
                                   SimulatedPurchaseState from, SimulatedPurchaseState to) {
  const auto it = std::find_if(purchases_.begin(), purchases_.end(), [&](const auto& p) {
    return p.market == market && p.token == token;
  });
  if (it == purchases_.end() || it->state != from) {
    return Error{ErrorCode::NotFound,
                 fmt::format("no {} purchase with that token", StateName(from))};
  }
  it->state = to;
  if (Status written = Write(); !written.ok()) {
    // Put back so that memory matches the file and the caller can try again.
    it->state = from;
    return written;
  }
  return Status::Ok();
}

}  // namespace platform
