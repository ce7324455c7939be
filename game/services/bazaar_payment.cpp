/*
 * Buys products through the store and credits each one after the store has consumed it. Init
 * connects, the connect answer asks for owned purchases, and those join new purchases in one queue
 * that RunNext works through a single consume at a time. A pending record is written before each
 * consume and checked before the grant, so a purchase interrupted between the two is credited at a
 * later start. The store's answers reach the component through a Ref, which is tested before use.
 */
#include "game/services/bazaar_payment.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/services/purchase_grant.h"
#include "game/services/store_keys.h"

namespace game {

BazaarPayment::BazaarPayment(platform::BazaarBillingClient& client)
    : key(BazaarPublicKey()), client_(&client) {}

BazaarPayment::~BazaarPayment() = default;

void BazaarPayment::Init() {
  payment_ = client_->CreatePayment({key});
  if (payment_ == nullptr) return;
  engine::Ref<BazaarPayment> self(this);
  payment_->Connect([self](const platform::BazaarResult& result) {
    if (BazaarPayment* payment = self.get()) payment->OnPaymentConnect(result);
  });
}

void BazaarPayment::OnDestroy() {
  // The payment object's callbacks die with it.
  payment_.reset();
  // Purchases dropped here were not yet sent for consuming, so the store still owns them and can
  // list them again after a later connect.
  queue_.clear();
}

void BazaarPayment::OnPaymentConnect(const platform::BazaarResult& result) {
  if (!result.ok()) engine::Log::Info("bazaar: connect failed: {}", result.message);
  // Even a failed connect asks: the answer says whether anything is owned.
  if (payment_ == nullptr) return;
  engine::Ref<BazaarPayment> self(this);
  payment_->GetPurchases([self](const platform::BazaarPurchasesResult& purchases) {
    if (BazaarPayment* payment = self.get()) payment->OnReceivePurchases(purchases);
  });
}

void BazaarPayment::OnReceivePurchases(const platform::BazaarPurchasesResult& result) {
  // A failed answer must not reach the second loop: with an empty list, every pending purchase
  // would look consumed and be granted.
  if (!result.ok()) return;
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  std::set<std::string, std::less<>> listed;
  for (const platform::BazaarPurchase& purchase : result.purchases) {
    if (!IsUsableStoreField(purchase.purchaseToken)) continue;
    // Recorded whatever the state, so the loop below grants only pending purchases that the store
    // no longer lists.
    listed.insert(purchase.purchaseToken);
    if (purchase.state == platform::BazaarPurchaseState::Purchased) {
      ConsumeAndGrant(purchase);
    } else if (data->FindPendingStorePurchase(kMarketId, purchase.purchaseToken) != nullptr) {
      engine::Log::Info("bazaar: a purchase of {} was refunded; not credited", purchase.productId);
      data->DropPendingStorePurchase(kMarketId, purchase.purchaseToken);
    }
  }
  // Consumed while the game was stopped: the credit is all that is left to do.
  for (const PendingStorePurchase& pending : data->PendingStorePurchases(kMarketId)) {
    if (listed.contains(pending.token)) continue;
    if (!GrantCatalogueProduct(world(), kRialCurrency, pending.productId,
                               {kMarketId, pending.token})) {
      engine::Log::Warning("bazaar: {} was paid for but is no longer in the catalogue",
                           pending.productId);
    }
  }
}

void BazaarPayment::PurchaseProduct(std::string_view productId) {
  if (payment_ == nullptr) return;
  engine::Ref<BazaarPayment> self(this);
  payment_->Purchase(productId, kPayload, [self](const platform::BazaarPurchaseResult& result) {
    if (BazaarPayment* payment = self.get()) payment->OnPurchaseComplete(result);
  });
}

void BazaarPayment::OnPurchaseComplete(const platform::BazaarPurchaseResult& result) {
  // A successful result that carries no purchase has nothing to consume and is shown as a failure.
  if (result.ok() && result.purchase.has_value()) {
    ConsumeAndGrant(*result.purchase);
    return;
  }
  ShowPurchaseFailure(world());
}

void BazaarPayment::ConsumeAndGrant(const platform::BazaarPurchase& purchase) {
  queue_.push_back(purchase);
  if (!busy_) RunNext();
}

// Passes over entries that cannot be processed and stops once a consume is under way; OnConsumed
// calls it again for the rest.
void BazaarPayment::RunNext() {
  while (!busy_ && !queue_.empty() && payment_ != nullptr) {
    // Copied, because pop_front destroys the queued element and the callback needs the purchase
    // later.
    const platform::BazaarPurchase purchase = queue_.front();
    queue_.pop_front();
    AppData* data = AppData::Instance(world());
    if (data == nullptr || !IsUsableStoreField(purchase.purchaseToken) ||
        !IsUsableStoreField(purchase.productId) ||
        purchase.state != platform::BazaarPurchaseState::Purchased) {
      continue;
    }
    // Checked before consuming: once consumed, a product that cannot be granted would be lost to
    // the player.
    if (!FindInCatalogue(ActiveCatalogue(world()), purchase.productId)) {
      engine::Log::Warning("bazaar: {} is not in the catalogue; left owned at the store",
                           purchase.productId);
      continue;
    }
    // A credited purchase that the store still lists is consumed again, but gets no new pending
    // record.
    const bool credited = data->IsCreditedStorePurchase(kMarketId, purchase.purchaseToken);
    // The record has to exist before the consume. If the game stops after it, the store no longer
    // lists the purchase and this record is all that leads to the credit.
    if (!credited &&
        !data->AddPendingStorePurchase(kMarketId, purchase.purchaseToken, purchase.productId)) {
      engine::Log::Error("bazaar: {} could not be recorded; left owned until the next start",
                         purchase.productId);
      continue;
    }
    // Set before the call, so that an answer arriving during Consume can clear it without being
    // overwritten.
    busy_ = true;
    engine::Ref<BazaarPayment> self(this);
    payment_->Consume(purchase.purchaseToken,
                      [self, purchase](const platform::BazaarResult& result) {
                        if (BazaarPayment* payment = self.get())
                          payment->OnConsumed(purchase, result);
                      });
  }
}

void BazaarPayment::OnConsumed(const platform::BazaarPurchase& purchase,
                               const platform::BazaarResult& result) {
  busy_ = false;
  const AppData* data = AppData::Instance(world());
  if (!result.ok()) {
    // Still owned and pending: the next start consumes it again.
    engine::Log::Info("bazaar: consume of {} failed: {}", purchase.productId, result.message);
  } else if (data != nullptr &&
             data->FindPendingStorePurchase(kMarketId, purchase.purchaseToken) != nullptr &&
             !data->IsCreditedStorePurchase(kMarketId, purchase.purchaseToken)) {
    // Runs only for a token that is pending and not yet credited, so consuming a credited purchase
    // again pays nothing.
    GrantCatalogueProduct(world(), kRialCurrency, purchase.productId,
                          {kMarketId, purchase.purchaseToken});
  }
  // Runs after a failure too, so one failed consume does not hold up the purchases behind it.
  RunNext();
}

// Grants directly, with no store token and no pending record.
void BazaarPayment::ShowAndAddProduct(const ProductData& product) {
  GrantProduct(world(), kRialCurrency, product);
}

void BazaarPayment::ShowAndAddOfferPack(const OfferPackData& offerPackData) {
  GrantOfferPack(world(), kRialCurrency, offerPackData);
}

}  // namespace game
