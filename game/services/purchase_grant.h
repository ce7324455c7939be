#pragma once

#include <cstddef>
#include <string_view>

#include "game/data/config/market_resources.h"

namespace engine {
class World;
}

namespace game {

// The currency codes the payment components report their purchases in.
inline constexpr std::string_view kRialCurrency = "IRR";
inline constexpr std::string_view kDollarCurrency = "USD";

// Store callbacks are outside input: a product id, token or transaction id is used only when
// it is not empty and at most this long.
inline constexpr std::size_t kMaxStoreFieldLength = 256;
bool IsUsableStoreField(std::string_view text);

// A product id's catalogue entry, searched in the gem products, then the gold products, then
// the offer packs; the first match wins. Both null when the catalogue has none.
struct CatalogueEntry {
  const ProductData* product = nullptr;
  const OfferPackData* offerPack = nullptr;
  explicit operator bool() const { return product != nullptr || offerPack != nullptr; }
};
CatalogueEntry FindInCatalogue(const MarketConfig* market, std::string_view productId);
// The gem, then the gold products only; the offer packs only.
const ProductData* FindProduct(const MarketConfig* market, std::string_view productId);
const OfferPackData* FindOfferPack(const MarketConfig* market, std::string_view productId);
// The active store's catalogue through the shop manager; null without one.
const MarketConfig* ActiveCatalogue(engine::World& world);

// Which store purchase a grant settles: remembered as credited in the same write as the
// credit. An empty token settles nothing (a grant from outside a store flow).
struct StorePurchaseId {
  std::string_view market;
  std::string_view token;
};

// The grant step every payment component runs once the store has confirmed a purchase: the
// currency is credited through the data store, then the purchase is recorded and its popup
// opens in the battle interface when a battle is open, else in the home interface; with
// neither (a purchase restored during start-up), the purchase is recorded now and its popup
// waits for the home (ShopManager). An offer pack's gems and gold are one write followed by
// two change events.
void GrantProduct(engine::World& world, std::string_view currency, const ProductData& product,
                  StorePurchaseId id = {});
void GrantOfferPack(engine::World& world, std::string_view currency, const OfferPackData& pack,
                    StorePurchaseId id = {});
// Grants what the id names in the active catalogue; false (nothing credited) when it names
// nothing.
bool GrantCatalogueProduct(engine::World& world, std::string_view currency,
                           std::string_view productId, StorePurchaseId id = {});
// A failed purchase: the failure popup of the battle interface, else of the home interface.
void ShowPurchaseFailure(engine::World& world);

}  // namespace game
