/*
 * Looks up bought products in a store catalogue and applies the outcome of a purchase. A grant has
 * two steps: the amounts and the purchase id go to the data store as one StoreCredit, then the
 * result goes to the battle interface, the home interface or, with neither, to the data store's
 * purchase record and the shop manager's queue. GrantCatalogueProduct joins lookup and grant for
 * callers that have only a product id. The lookups return pointers into the catalogue, so they are
 * valid only while it stays unchanged.
 */
#include "game/services/purchase_grant.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/services/shop_manager.h"

namespace game {

namespace {

// Returns a pointer into `list`, not a copy; when ids repeat, the first record wins.
template <class Record>
const Record* FindIn(const std::vector<Record>& list, std::string_view productId) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const Record& r) { return r.productId == productId; });
  return it == list.end() ? nullptr : &*it;
}

// Copies the views into strings, so the credit does not depend on the caller's buffers. The
// amounts and the event count are left for the caller to fill.
AppData::StoreCredit CreditOf(StorePurchaseId id) {
  AppData::StoreCredit credit;
  credit.market = std::string(id.market);
  credit.token = std::string(id.token);
  return credit;
}

}  // namespace

// The limit is inclusive and counts bytes: 256 pass, 257 do not.
bool IsUsableStoreField(std::string_view text) {
  return !text.empty() && text.size() <= kMaxStoreFieldLength;
}

const ProductData* FindProduct(const MarketConfig* market, std::string_view productId) {
  if (market == nullptr) return nullptr;
  if (const ProductData* gem = FindIn(market->gemProducts, productId)) return gem;
  return FindIn(market->goldProducts, productId);
}

const OfferPackData* FindOfferPack(const MarketConfig* market, std::string_view productId) {
  return market == nullptr ? nullptr : FindIn(market->OfferPacks, productId);
}

// A product match ends the search, so at most one of the two pointers is set.
CatalogueEntry FindInCatalogue(const MarketConfig* market, std::string_view productId) {
  if (const ProductData* product = FindProduct(market, productId)) return {product, nullptr};
  return {nullptr, FindOfferPack(market, productId)};
}

const MarketConfig* ActiveCatalogue(engine::World& world) {
  const ShopManager* shop = ShopManager::Instance(world);
  return shop == nullptr ? nullptr : shop->ActiveMarket();
}

void GrantProduct(engine::World& world, std::string_view currency, const ProductData& product,
                  StorePurchaseId id) {
  AppData* data = AppData::Instance(world);
  // Returns before the popup step, so no success is shown for a purchase that was not credited.
  if (data == nullptr) {
    engine::Log::Error("shop: no data store to credit {}", product.productId);
    return;
  }
  AppData::StoreCredit credit = CreditOf(id);
  // The shop type decides which balance `amount` goes to: a Gems product with amount 500 gives gem
  // 500 and one change event, and gold is left alone.
  if (product.shopType == ShopType::Golds) credit.gold = product.amount;
  if (product.shopType == ShopType::Gems) credit.gem = product.amount;
  // Other kinds credit nothing and change no balance; the purchase is still recorded.
  credit.changeEvents =
      product.shopType == ShopType::Golds || product.shopType == ShopType::Gems ? 1 : 0;
  // Runs before the interface is chosen, so the credit does not depend on which one is open.
  data->CreditStorePurchase(credit);
  if (GameUI* battle = GameUI::Instance(world)) {
    battle->ShowSucessPurchasse(currency, product);
  } else if (MainUI* home = MainUI::Instance(world)) {
    home->ShowSucessPurchasse(currency, product);
  } else {
    // With no interface to take the result, the purchase is recorded directly and its popup is
    // queued. Without a shop manager the popup is dropped, but the credit and the record stand.
    data->SubmitPurchase(currency, product);
    if (ShopManager* shop = ShopManager::Instance(world)) shop->DeferPurchaseResult(product);
  }
}

void GrantOfferPack(engine::World& world, std::string_view currency, const OfferPackData& pack,
                    StorePurchaseId id) {
  AppData* data = AppData::Instance(world);
  if (data == nullptr) {
    engine::Log::Error("shop: no data store to credit {}", pack.productId);
    return;
  }
  AppData::StoreCredit credit = CreditOf(id);
  // Both amounts travel in one credit. The event count below is fixed at 2, even for a pack whose
  // gems or gold are zero.
  credit.gem = pack.AmountGem;
  credit.gold = pack.AmountGold;
  credit.changeEvents = 2;  // the gems', then the gold's
  data->CreditStorePurchase(credit);
  // The battle is asked first, so it takes the popup when both interfaces exist.
  if (GameUI* battle = GameUI::Instance(world)) {
    battle->ShowSucessPurchasse(currency, pack);
  } else if (MainUI* home = MainUI::Instance(world)) {
    home->ShowSucessPurchasse(currency, pack);
  } else {
    data->SubmitPurchase(currency, pack);
    if (ShopManager* shop = ShopManager::Instance(world)) shop->DeferPurchaseResult(pack);
  }
}

bool GrantCatalogueProduct(engine::World& world, std::string_view currency,
                           std::string_view productId, StorePurchaseId id) {
  const CatalogueEntry entry = FindInCatalogue(ActiveCatalogue(world), productId);
  if (entry.product != nullptr) {
    GrantProduct(world, currency, *entry.product, id);
  } else if (entry.offerPack != nullptr) {
    GrantOfferPack(world, currency, *entry.offerPack, id);
  }
  // Tells only whether the catalogue knows the id.
  return static_cast<bool>(entry);
}

// With neither interface present the failure is not queued, unlike a success.
void ShowPurchaseFailure(engine::World& world) {
  if (GameUI* battle = GameUI::Instance(world)) {
    battle->ShowUnSucessPurchase();
  } else if (MainUI* home = MainUI::Instance(world)) {
    home->ShowUnSucessPurchase();
  }
}

}  // namespace game
