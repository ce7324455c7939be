#include "game/services/shop_manager.h"

#include <algorithm>

#include "engine/core/world.h"

namespace game {

void ShopManager::Awake() {
  world().KeepAlive(gameObject());
  DetectAndLoadMarket();
}

void ShopManager::DetectAndLoadMarket() {
  activeMarket_ = FindMarket(GetActiveMarketName());
}

const MarketConfig* ShopManager::ActiveMarket() const {
  if (activeMarket_ != nullptr) return activeMarket_;
  return FindMarket(kFallbackMarketId);
}

const MarketConfig* ShopManager::FindMarket(std::string_view marketId) const {
  const auto& list = markets_.markets;
  const auto it = std::find_if(list.begin(), list.end(), [marketId](const MarketConfig& market) {
    return market.marketId == marketId;
  });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace game
