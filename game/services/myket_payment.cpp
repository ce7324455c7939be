/*
 * Takes a purchase from the store's report to a consume, and from the consume's confirmation to
 * the credit. After Init, the billing-supported event leads to an inventory query whose answer
 * settles what earlier runs left open, while a new purchase enters at OnSuccessPurchase. Both
 * paths meet in PendAndConsume, and credits for store purchases go through GrantPending. Pending
 * entries live in the player's record and outlast the run; consumeAsked_ lasts only as long as the
 * component.
 */
#include "game/services/myket_payment.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/services/purchase_grant.h"
#include "game/services/store_keys.h"

namespace game {

namespace {

// Both fields go into the pending entry and are compared again at the confirmation, so both must
// pass.
bool IsUsable(const platform::MyketPurchase& purchase) {
  return IsUsableStoreField(purchase.productId) && IsUsableStoreField(purchase.purchaseToken);
}

}  // namespace

MyketPayment::MyketPayment(platform::MyketBillingClient& client)
    : key(MyketPublicKey()), client_(&client) {}

void MyketPayment::Init() {
  engine::Ref<MyketPayment> self(this);
  // The argument pack lets one helper serve events with and without arguments, such as
  // OnSuccessPurchase and OnSupportMarket. The Ref is checked at each call, so a late event does
  // nothing.
  auto call = [self](auto method) {
    return [self, method](const auto&... args) {
      if (MyketPayment* payment = self.get()) (payment->*method)(args...);
    };
  };
  platform::MyketBillingListener listener;
  listener.onBillingSupported = call(&MyketPayment::OnSupportMarket);
  listener.onPurchaseSucceeded = call(&MyketPayment::OnSuccessPurchase);
  listener.onPurchaseFailed = call(&MyketPayment::OnFailedPurchase);
  listener.onQueryInventorySucceeded = [self](const std::vector<platform::MyketPurchase>& purchases,
                                              const std::vector<platform::MyketSkuDetails>&) {
    if (MyketPayment* payment = self.get()) payment->OnGetInventory(purchases);
  };
  listener.onConsumeSucceeded = call(&MyketPayment::OnSuccesfullConsume);
  // Registered before the client starts, so that an event raised during its Init is not lost.
  registration_ = client_->AddListener(std::move(listener));
  client_->Init(key);
}

void MyketPayment::OnDestroy() {
  registration_.Reset();
}

void MyketPayment::OnSupportMarket() {
  ConsumeAllPurchaseProduct();
}

// Only asks the store about the catalogue's products; the consuming starts in OnGetInventory.
// Without a catalogue no query is sent.
void MyketPayment::ConsumeAllPurchaseProduct() {
  const MarketConfig* market = ActiveCatalogue(world());
  if (market == nullptr) return;
  std::vector<std::string> ids;
  for (const ProductData& product : market->goldProducts)
    ids.push_back(product.productId);
  for (const ProductData& product : market->gemProducts)
    ids.push_back(product.productId);
  for (const OfferPackData& pack : market->OfferPacks)
    ids.push_back(pack.productId);
  client_->QueryInventory(ids);
}

// Say T2 and T3 are pending, and the store lists T1 as purchased and T2 as reversed: T1 is
// recorded and consumed, T2 is dropped, and T3, which is not listed, is credited.
void MyketPayment::OnGetInventory(const std::vector<platform::MyketPurchase>& purchases) {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  std::set<std::string, std::less<>> listed;
  for (const platform::MyketPurchase& purchase : purchases) {
    // Each usable token is listed whatever its state, so the loop below passes over a purchase
    // made pending a moment ago, whose consume is not yet confirmed. The failed insert also skips
    // repeats.
    if (!IsUsable(purchase) || !listed.insert(purchase.purchaseToken).second) continue;
    if (purchase.state == platform::MyketPurchaseState::Purchased) {
      PendAndConsume(purchase);
    } else if (data->FindPendingStorePurchase(kMarketId, purchase.purchaseToken) != nullptr) {
      // Refunded or cancelled since the game asked for its consume: never credited.
      engine::Log::Info("myket: a purchase of {} was reversed at the store; not credited",
                        purchase.productId);
      data->DropPendingStorePurchase(kMarketId, purchase.purchaseToken);
    }
  }
  // Pending purchases the store no longer lists were consumed while the game was stopped;
  // the store cannot tell those from refunded ones, so they are credited now.
  for (const PendingStorePurchase& pending : data->PendingStorePurchases(kMarketId)) {
    if (listed.contains(pending.token)) continue;
    GrantPending(pending.token, pending.productId);
  }
}

void MyketPayment::PurchaseProduct(std::string_view sku) {
  client_->Purchase(sku);
}

void MyketPayment::OnSuccessPurchase(const platform::MyketPurchase& purchase) {
  if (!IsUsable(purchase) || purchase.state != platform::MyketPurchaseState::Purchased) {
    engine::Log::Warning("myket: ignored a purchase report that is not a usable purchase");
    return;
  }
  PendAndConsume(purchase);
}

void MyketPayment::PendAndConsume(const platform::MyketPurchase& purchase) {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // Checked before the consume, because a consumed purchase of an unknown product could not be
  // credited.
  if (!FindInCatalogue(ActiveCatalogue(world()), purchase.productId)) {
    engine::Log::Warning("myket: {} is not in the catalogue; left owned at the store",
                         purchase.productId);
    return;
  }
  const bool credited = data->IsCreditedStorePurchase(kMarketId, purchase.purchaseToken);
  // The pending entry must be written before the consume is asked: if the game stopped after a
  // consume without one, the next start would have nothing to credit.
  if (!credited &&
      !data->AddPendingStorePurchase(kMarketId, purchase.purchaseToken, purchase.productId)) {
    engine::Log::Error("myket: {} could not be recorded; left owned until the next start",
                       purchase.productId);
    return;
  }
  // A credited purchase still owned is consumed so it can be bought again; its confirmation
  // grants nothing.
  if (consumeAsked_.insert(purchase.purchaseToken).second) ConsumeProduct(purchase.productId);
}

void MyketPayment::ConsumeProduct(std::string_view sku) {
  client_->Consume(sku);
}

void MyketPayment::OnSuccesfullConsume(const platform::MyketPurchase& purchase) {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr || !IsUsable(purchase)) return;
  const PendingStorePurchase* pending =
      data->FindPendingStorePurchase(kMarketId, purchase.purchaseToken);
  if (pending == nullptr || pending->productId != purchase.productId ||
      data->IsCreditedStorePurchase(kMarketId, purchase.purchaseToken)) {
    engine::Log::Warning("myket: a consume of {} that was not asked for; nothing credited",
                         purchase.productId);
    return;
  }
  // Copied out because the credit removes the entry `pending` points to, and a view of its text
  // could dangle during the grant.
  const std::string productId = pending->productId;
  GrantPending(purchase.purchaseToken, productId);
}

void MyketPayment::GrantPending(std::string_view token, std::string_view productId) {
  // The token may be a view into a pending entry that the credit removes, so the grant works from
  // a copy.
  const std::string tokenCopy(token);
  if (!GrantCatalogueProduct(world(), kRialCurrency, productId, {kMarketId, tokenCopy})) {
    engine::Log::Warning("myket: {} was paid for but is no longer in the catalogue", productId);
  }
}

// There is nothing to undo, since a purchase is written as pending only after the store reports it
// bought.
void MyketPayment::OnFailedPurchase(const std::string& message) {
  engine::Log::Info("myket: purchase failed: {}", message);
  ShowPurchaseFailure(world());
}

void MyketPayment::ShowAndAddProduct(const ProductData& product) {
  GrantProduct(world(), kRialCurrency, product);
}

void MyketPayment::ShowAndAddOfferPack(const OfferPackData& offerPackData) {
  GrantOfferPack(world(), kRialCurrency, offerPackData);
}

}  // namespace game
