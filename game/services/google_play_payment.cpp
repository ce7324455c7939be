/*
 * Carries a store order from its delivery through validation and credit to its confirmation. Init
 * must come first: it loads the credited ids and builds the validator before it connects, and the
 * connection leads to the product and purchase fetches. Fresh and fetched orders meet in
 * OnPurchasePending, the one place that decides on a grant; an order that fails a check there ends
 * unconfirmed. The ordered list and the lookup set hold the same ids and change together: the set
 * answers lookups, the list keeps the age order for trimming and saving.
 */
#include "game/services/google_play_payment.h"

#include <algorithm>
#include <exception>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/services/purchase_grant.h"
#include "game/services/shop_manager.h"
#include "game/services/store_keys.h"
#include "platform/device/device.h"
#include "platform/preferences/preferences.h"

namespace game {

GooglePlayPayment::GooglePlayPayment(platform::GooglePlayBillingClient& client,
                                     platform::Preferences& preferences,
                                     const platform::Device& device)
    : client_(&client), preferences_(&preferences), device_(&device) {}

GooglePlayPayment::~GooglePlayPayment() = default;

// A validator that could not be made does not stop the connection: prices still load and credited
// orders are still confirmed, but a new order is refused in ValidatePurchase and stays pending.
void GooglePlayPayment::Init() {
  LoadGrantedTransactions();
  InitializeValidator();
  store_ = client_->CreateStoreController();
  // Without a controller the component stays idle: PurchaseProduct logs an error, and the fetch
  // and confirm steps return early.
  if (store_ == nullptr) return;
  engine::Ref<GooglePlayPayment> self(this);
  platform::GooglePlayStoreListener connection;
  connection.onConnected = [self] {
    if (GooglePlayPayment* payment = self.get()) payment->OnStoreConnected();
  };
  connection.onDisconnected = [self](const std::string& message) {
    if (GooglePlayPayment* payment = self.get()) payment->OnStoreDisconnected(message);
  };
  // Registered before Connect, so that a connection reported during that call has a listener.
  connectionEvents_ = store_->AddListener(std::move(connection));
  store_->Connect();
}

void GooglePlayPayment::OnDestroy() {
  connectionEvents_.Reset();
  storeEvents_.Reset();
  // Cleared together with the registration it describes; left true, it would keep a later
  // connection from subscribing again.
  isSubscribedToStoreEvents_ = false;
}

// Rebuilds the list and the set from one '|'-joined string, oldest id first. Empty pieces and
// repeats are skipped, so "a||b|a" gives the list a, b.
void GooglePlayPayment::LoadGrantedTransactions() {
  grantedTransactionIdsOrder_.clear();
  grantedTransactionIdsLookup_.clear();
  const std::string stored = preferences_->GetString(GrantedTransactionsPrefsKey, "");
  for (const auto piece : std::views::split(stored, '|')) {
    std::string id(piece.begin(), piece.end());
    if (id.empty() || grantedTransactionIdsLookup_.contains(id)) continue;
    // The set takes its copy first, because the move on the next line empties `id` of any
    // dependable value.
    grantedTransactionIdsLookup_.insert(id);
    grantedTransactionIdsOrder_.push_back(std::move(id));
  }
}

// Failure comes as an error result or as an exception, and both end with a null validator_. The
// reset at the top keeps a validator from an earlier call from outliving a failed attempt.
void GooglePlayPayment::InitializeValidator() {
  validator_.reset();
  try {
    auto made = client_->CreateReceiptValidator(GooglePlayKeyData(), device_->PackageId());
    if (!made.ok()) {
      engine::Log::Error("[IAP] Failed to initialize receipt validator: {}", made.error().message);
      return;
    }
    validator_ = std::move(made).value();
    engine::Log::Info("[IAP] Google Play receipt validator initialized.");
  } catch (const std::exception& error) {
    engine::Log::Error("[IAP] Failed to initialize receipt validator: {}", error.what());
    validator_.reset();
  }
}

// Handles a reconnect too: the flag keeps the listener from being registered again, while products
// and purchases are fetched anew at each connection.
void GooglePlayPayment::OnStoreConnected() {
  if (store_ == nullptr) return;
  if (!isSubscribedToStoreEvents_) {
    engine::Ref<GooglePlayPayment> self(this);
    // Wraps a one-argument member function as a callback. The Ref is checked at each call, so an
    // event that arrives after the component is gone does nothing.
    auto call = [self](auto method) {
      return [self, method](const auto& arg) {
        if (GooglePlayPayment* payment = self.get()) (payment->*method)(arg);
      };
    };
    platform::GooglePlayStoreListener events;
    events.onPurchasePending = call(&GooglePlayPayment::OnPurchasePending);
    events.onPurchaseConfirmed = [](const platform::GooglePlayOrder&) {
      engine::Log::Info("[IAP] Purchase confirmed by store.");
    };
    events.onPurchaseFailed = call(&GooglePlayPayment::OnPurchaseFailed);
    events.onPurchasesFetched = call(&GooglePlayPayment::OnPurchasesFetched);
    events.onPurchasesFetchFailed = [](const std::string& message) {
      engine::Log::Error("Purchase fetch failed: {}", message);
    };
    events.onProductsFetched = call(&GooglePlayPayment::OnProductsFetched);
    events.onProductsFetchFailed = [](const std::string& reason) {
      engine::Log::Error("Product fetch failed: {}", reason);
    };
    // The listener is in place before the two fetches below, so their answers have somewhere to
    // go.
    storeEvents_ = store_->AddListener(std::move(events));
    isSubscribedToStoreEvents_ = true;
  }
  FetchProducts();
  store_->FetchPurchases();
}

void GooglePlayPayment::OnStoreDisconnected(const std::string& message) {
  engine::Log::Error("{}", message);
}

void GooglePlayPayment::FetchProducts() {
  const MarketConfig* market = ActiveCatalogue(world());
  if (market == nullptr || store_ == nullptr) return;
  std::vector<platform::GooglePlayProductDefinition> definitions;
  for (const ProductData& product : market->gemProducts)
    definitions.push_back({product.productId, true});
  for (const ProductData& product : market->goldProducts)
    definitions.push_back({product.productId, true});
  for (const OfferPackData& pack : market->OfferPacks)
    definitions.push_back({pack.productId, true});
  store_->FetchProducts(definitions);
}

// The new list replaces the old one whole, so a product missing from a later answer loses its
// price. Both fields are set before the shop is told, so prices can already be read if it asks
// during the call.
void GooglePlayPayment::OnProductsFetched(
    const std::vector<platform::GooglePlayProduct>& products) {
  products_ = products;
  isFetchProduct_ = true;
  if (ShopManager* shop = ShopManager::Instance(world())) shop->FetchProductSuccess();
}

// An order left unconfirmed by an earlier run comes in here and passes the same checks as a fresh
// one.
void GooglePlayPayment::OnPurchasesFetched(const std::vector<platform::GooglePlayOrder>& orders) {
  for (const platform::GooglePlayOrder& order : orders)
    OnPurchasePending(order);
}

// Only starts the purchase; the outcome arrives later as a pending or failed event.
void GooglePlayPayment::PurchaseProduct(std::string_view productId) {
  if (store_ == nullptr) {
    engine::Log::Error("[IAP] Store is null.");
    return;
  }
  store_->Purchase(productId);
}

// The player's record is asked second and can still know an id that the lookup has trimmed or that
// never reached the preferences. Without AppData the lookup alone decides.
bool GooglePlayPayment::IsGranted(std::string_view transactionId) const {
  if (grantedTransactionIdsLookup_.contains(transactionId)) return true;
  const AppData* data = AppData::Instance(world());
  return data != nullptr && data->IsCreditedStorePurchase(kMarketId, transactionId);
}

// Grant, remember, confirm: the order of these steps matters. If the game stops after the grant,
// the order is still pending at the store, and at its next delivery IsGranted finds the credit, so
// it is only confirmed. Confirming first could close a paid order with nothing credited.
void GooglePlayPayment::OnPurchasePending(const platform::GooglePlayOrder& order) {
  const std::string& id = order.transactionId;
  if (id.empty()) {
    // Without an id a second delivery cannot be told from the first: left pending.
    engine::Log::Warning("[IAP] Order has no TransactionID, cannot dedupe this purchase reliably.");
    return;
  }
  // Refused before any lookup or write, since the id becomes a key in the joined preferences
  // string and in the player's record.
  if (!IsUsableStoreField(id)) {
    engine::Log::Error("[IAP] Order has an unusable TransactionID; left pending.");
    return;
  }
  if (IsGranted(id)) {
    engine::Log::Warning(
        "[IAP] Order {} already granted earlier, skipping reward/analytics. Re-confirming only.",
        id);
    // Remembered in the record alone (the preferences flush failed): remember it here too.
    MarkTransactionAsGranted(id);
    TryConfirmPurchase(order);
    return;
  }
  const std::optional<std::vector<platform::GooglePlayReceipt>> receipts = ValidatePurchase(order);
  if (!receipts) return;
  // Nothing in the cart was credited, so the id is not remembered; remembering it would make a
  // later delivery skip the grant.
  if (!GrantPurchase(order, *receipts)) return;
  MarkTransactionAsGranted(id);
  TryConfirmPurchase(order);
}

// Returns a non-empty list or nothing, so the caller tests only the optional. Exceptions become
// the same empty answer instead of leaving through the store's callback.
std::optional<std::vector<platform::GooglePlayReceipt>> GooglePlayPayment::ValidatePurchase(
    const platform::GooglePlayOrder& order) {
  if (validator_ == nullptr) {
    engine::Log::Error("[IAP] Validator is not initialized.");
    return std::nullopt;
  }
  if (order.receipt.empty()) {
    engine::Log::Error("[IAP] Receipt is empty.");
    return std::nullopt;
  }
  try {
    platform::Result<std::vector<platform::GooglePlayReceipt>> result =
        validator_->Validate(order.receipt);
    if (!result.ok()) {
      // The error code changes only the log line; either way the order is refused.
      if (result.error().code == platform::ErrorCode::Parse) {
        engine::Log::Error("[IAP] SECURITY ERROR - Invalid Google Play receipt: {}",
                           result.error().message);
      } else {
        engine::Log::Error("[IAP] Receipt validation exception: {}", result.error().message);
      }
      return std::nullopt;
    }
    if (result.value().empty()) {
      engine::Log::Error("[IAP] Receipt validation returned no receipts.");
      return std::nullopt;
    }
    for (const platform::GooglePlayReceipt& receipt : result.value()) {
      engine::Log::Info("[IAP] Valid receipt | Product: {} | Transaction: {}", receipt.productId,
                        receipt.transactionId);
    }
    return std::move(result).value();
  } catch (const std::exception& error) {
    engine::Log::Error("[IAP] Receipt validation exception: {}", error.what());
    return std::nullopt;
  }
}

// Walks the cart and returns whether at least one product was credited. With the cart A, B, a
// receipt for A from this transaction and one for B from another, A is credited and B is skipped.
bool GooglePlayPayment::GrantPurchase(const platform::GooglePlayOrder& order,
                                      const std::vector<platform::GooglePlayReceipt>& receipts) {
  const MarketConfig* market = ActiveCatalogue(world());
  bool granted = false;
  for (const std::string& productId : order.cartProductIds) {
    // Only what a receipt of this very order vouches for.
    const bool vouched = std::any_of(receipts.begin(), receipts.end(), [&](const auto& r) {
      // The product id alone is not enough: a receipt from another purchase of the same product
      // would then vouch for this order.
      return r.productId == productId && r.transactionId == order.transactionId;
    });
    if (!vouched || !IsUsableStoreField(productId)) continue;
    // Ties the credit to this order in the player's record, where IsGranted looks it up under the
    // same market and transaction id.
    const StorePurchaseId id{kMarketId, order.transactionId};
    // Products are searched before offer packs, so an id found in both counts as a product; an id
    // found in neither grants nothing.
    if (const ProductData* product = FindProduct(market, productId)) {
      GrantProduct(world(), kDollarCurrency, *product, id);
      granted = true;
    } else if (const OfferPackData* pack = FindOfferPack(market, productId)) {
      GrantOfferPack(world(), kDollarCurrency, *pack, id);
      granted = true;
    }
  }
  return granted;
}

// A known id returns without a write, so a repeated delivery rewrites the preferences only when
// the id was missing from the lookup.
void GooglePlayPayment::MarkTransactionAsGranted(const std::string& transactionId) {
  if (!grantedTransactionIdsLookup_.insert(transactionId).second) return;
  grantedTransactionIdsOrder_.push_back(transactionId);
  // Drops the oldest ids until 500 remain: with 500 held, the 501st pushes out the first. The set
  // is erased first because its key is read from the front of the list.
  while (grantedTransactionIdsOrder_.size() > static_cast<std::size_t>(MaxStoredGrantedIds)) {
    grantedTransactionIdsLookup_.erase(grantedTransactionIdsOrder_.front());
    grantedTransactionIdsOrder_.erase(grantedTransactionIdsOrder_.begin());
  }
  std::string joined;
  for (const std::string& id : grantedTransactionIdsOrder_) {
    // The separator goes only between ids, giving "a|b", the form LoadGrantedTransactions splits.
    if (!joined.empty()) joined += '|';
    joined += id;
  }
  preferences_->SetString(GrantedTransactionsPrefsKey, joined);
  if (platform::Status flushed = preferences_->Flush(); !flushed.ok()) {
    // The player's record remembers the credit too, so it is still not granted twice.
    engine::Log::Error("[IAP] Could not store the granted transactions: {}",
                       flushed.error().message);
  }
}

// An exception is only logged: the credit is already recorded, so an order left unconfirmed is
// simply confirmed again when it next comes in.
void GooglePlayPayment::TryConfirmPurchase(const platform::GooglePlayOrder& order) {
  if (store_ == nullptr) return;
  try {
    store_->ConfirmPurchase(order);
  } catch (const std::exception& error) {
    engine::Log::Error("[IAP] ConfirmPurchase threw an exception: {}", error.what());
  }
}

void GooglePlayPayment::OnPurchaseFailed(const platform::GooglePlayPurchaseFailure& failure) {
  engine::Log::Info("[IAP] Purchase of {} failed: {}", failure.productId, failure.reason);
  ShowPurchaseFailure(world());
}

std::optional<std::string> GooglePlayPayment::GetPrice(std::string_view productId) const {
  for (const platform::GooglePlayProduct& product : products_) {
    if (product.definitionId == productId) return product.localizedPriceString;
  }
  return std::nullopt;
}

double GooglePlayPayment::GetOriginalPrice(std::string_view productId,
                                           float discountPercent) const {
  double price = 0.0;
  for (const platform::GooglePlayProduct& product : products_) {
    if (product.definitionId == productId) price = product.localizedPrice;
  }
  // The fetched price is taken as the discounted one, original * (1 - d / 100), so dividing
  // restores the original: 7.50 at 25 percent gives 7.50 / 0.75 = 10.00. The bounds keep 100 out,
  // which would divide by zero; outside them the price is returned unchanged.
  if (discountPercent > 0.0f && discountPercent < 100.0f) {
    return price / (1.0 - static_cast<double>(discountPercent) / 100.0);
  }
  return price;
}

// Passes no store purchase id, so the credit belongs to no order and the checks of
// OnPurchasePending do not apply.
void GooglePlayPayment::ShowAndAddProduct(const ProductData& product) {
  GrantProduct(world(), kDollarCurrency, product);
}

void GooglePlayPayment::ShowAndAddOfferPack(const OfferPackData& offerPackData) {
  GrantOfferPack(world(), kDollarCurrency, offerPackData);
}

}  // namespace game
