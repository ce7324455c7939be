#pragma once

#include <string>
#include <string_view>

#include "game/data/config/market_resources.h"
#include "game/data/shared/singleton_base.h"

namespace game {

// The store side of the game. It lives in the first scene, survives scene loads and is reached
// through SingletonBase<ShopManager>. At creation it picks the catalogue of the active store.
//
// Only the catalogue choice is here so far; the payment components, the products-fetched flag
// and the purchase grants join it with the store work.
class ShopManager : public SingletonBase<ShopManager> {
 public:
  // The market id of the store the game sells through, and of the catalogue read when that
  // store has none.
  static constexpr std::string_view kActiveMarketId = "myket";
  static constexpr std::string_view kFallbackMarketId = "googleplay";

  // `markets` is the store configuration the data store holds (GameConfig::markets); it must
  // outlive the component.
  explicit ShopManager(const MarketResources& markets) : markets_(markets) {}

  // The catalogue chosen at creation; when there is none, the "googleplay" catalogue, looked
  // up anew on each read; null when neither exists. Points into the configuration.
  const MarketConfig* ActiveMarket() const;

  // Chooses the catalogue of the store GetActiveMarketName names.
  void DetectAndLoadMarket();
  // The id of the store the game sells through.
  std::string GetActiveMarketName() const { return std::string(kActiveMarketId); }

 protected:
  void Awake() override;

 private:
  const MarketConfig* FindMarket(std::string_view marketId) const;

  const MarketResources& markets_;
  const MarketConfig* activeMarket_ = nullptr;
};

}  // namespace game
