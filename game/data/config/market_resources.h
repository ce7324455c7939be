#pragma once

#include <string>
#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

struct ProductData {
  std::string productId;
  std::string title;
  std::string description;
  SpriteId icon;
  // List price in the store's currency.
  float price = 0.0f;
  ShopType shopType = ShopType::None;
  int amount = 0;

  bool operator==(const ProductData&) const = default;
};

struct OfferPackData {
  std::string productId;
  TextKey Title;
  game::OfferPackType OfferPackType = game::OfferPackType::Starter;
  // 1 or 2: first or second pack of its type.
  int NumberOfCollection = 1;
  int AmountGold = 0;
  int AmountGem = 0;
  SpriteId GoldSprite;
  SpriteId GemSprite;
  float Price = 0.0f;
  float DiscountPercent = 0.0f;
  float DiscountPrice = 0.0f;
  // Hours, unlike every other duration.
  float Duration = 0.0f;
  float CoolDown = 0.0f;

  bool operator==(const OfferPackData&) const = default;
};

struct MarketConfig {
  std::string marketName;
  // "myket", "googleplay": how the shop picks the active store.
  std::string marketId;
  // The position in these lists decides the buyer class.
  std::vector<ProductData> goldProducts;
  std::vector<ProductData> gemProducts;
  std::vector<OfferPackData> OfferPacks;

  bool operator==(const MarketConfig&) const = default;
};

struct MarketResources {
  std::vector<MarketConfig> markets;

  bool operator==(const MarketResources&) const = default;
};

}  // namespace game
